// The verdicts of a batch written for a person (a summary), for CI systems
// and autograders (JUnit XML, TAP), and as an exit status.
#pragma once

#include <string>
#include <vector>

#include "Verdict.h"

class Verdicts {
public:
    // `seconds`: the run's wall time, which pairs run side by side share.
    Verdicts(std::vector<Verdict> all, double seconds);

    // Each program: sessions passed of all, then each failure's first line.
    std::string summary() const;
    // One test suite a program, one test case a transcript.
    std::string junit() const;
    std::string tap() const;

    // 0 all passed, 1 a difference, 2 something that could not be used.
    int status() const;

private:
    struct Group {
        std::string program;
        std::vector<const Verdict*> verdicts;
        int failures = 0;
        int errors = 0;
        double seconds = 0;
    };

    std::vector<Group> groups() const;

    std::vector<Verdict> all;
    double wallSeconds;
};
