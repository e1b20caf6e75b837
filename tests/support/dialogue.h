// Dialogue tests whose input no file could reasonably hold, or whose
// result is the platform's: a program's whole exchange over pipes, as a
// table of cases.  Every other session is a transcript in the program's
// transcripts/ (a [piped] one where no terminal can type it), replayed by
// transcripts_test.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "PipeChild.h"

// How long a run may take, or a program with its picture show nothing
// new, before the program counts as hung: many times what a run takes,
// under a sanitizer on a loaded machine too.
constexpr std::chrono::milliseconds hangLimit{5000};

// What a run ended at its limit tells: that it hung, and what it was
// doing then.
std::string hangReport(const Outcome& got);

// Whether a run has hung, dialogue case or run with the picture alike, and
// is to say so: once one has, no more are made, as each would only cost
// the limit again.
bool runHung();
void hangSeen();

// One row: what was typed, and what must come back.
struct Case {
    std::string name;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

// A case whose input no file could reasonably hold (a million zeros, a
// line of 100000 letters), and whose outcome is that of the program's
// transcript `session`: what a piped replay of it must see.
Case sameAsSession(const std::string& name, const std::string& input, const std::string& program,
                   const std::string& session);

// Runs each case in its own process and checks standard output, standard
// error and the exit status byte for byte; a failure names the case.  Once
// a case has hung, no more are run: each would only cost the limit again.
void expectCases(const std::string& program, const std::vector<Case>& cases);
