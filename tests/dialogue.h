// Dialogue tests whose input no terminal can type: a program's whole
// exchange over pipes, as a table of cases.  Every other session is a
// transcript, replayed by sessions_test.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "Child.h"

// How long a run may take, or a program with its picture show nothing
// new, before the program counts as hung: many times what a run takes,
// under a sanitizer on a loaded machine too.
constexpr std::chrono::milliseconds hangLimit{5000};

// What a run ended at its limit tells: that it hung, and what it was
// doing then.
std::string hangReport(const Outcome& got);

// One row: what was typed, and what must come back.
struct Case {
    std::string name;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

// Runs each case in its own process and checks standard output, standard
// error and the exit status byte for byte; a failure names the case.  Once
// a case has hung, no more are run: each would only cost the limit again.
void expectCases(const std::string& program, const std::vector<Case>& cases);
