// Dialogue tests whose input no terminal can type: a program's whole
// exchange over pipes, as a table of cases.  Every other session is a
// transcript, replayed by sessions_test.
#pragma once

#include <string>
#include <vector>

#include "Child.h"

// One row: what was typed, and what must come back.
struct Case {
    std::string name;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

// Runs each case in its own process and checks standard output, standard
// error and the exit status byte for byte; a failure names the case.
void expectCases(const std::string& program, const std::vector<Case>& cases);
