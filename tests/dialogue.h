// Dialogue tests: a program's whole exchange, as a table of cases, and a
// session that answers each prompt only once it has arrived on the pipe.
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

// from, from + 1, ... to, each followed by `after`: ' ' as the numbers are
// typed on one line, '\n' as a program lists them.
std::string numbers(int from, int to, char after);

// Runs each case in its own process and checks standard output, standard
// error and the exit status byte for byte; a failure names the case.
void expectCases(const std::string& program, const std::vector<Case>& cases);

// A dialogue step by step, the way a person at the terminal has it.
class Session {
public:
    explicit Session(const std::string& program, Child::Streams streams = Child::Streams::separate);

    // Fails unless exactly these bytes come next on standard output, within
    // a few seconds and before anything more is typed.
    void expect(const std::string& bytes);

    void type(const std::string& answer);

    // Ends input and checks what is still written, and the exit status.
    void expectEnd(const std::string& lastOutput, int status, const std::string& errors = "");

private:
    Child child;
    std::size_t seen = 0;
};
