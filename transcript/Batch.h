// Many transcripts checked against many programs: each transcript against
// every program whose file name its "$ PROGRAM" line gives, the pairs run
// in parallel.  Where no transcript names any program given and there is
// one program, every transcript is checked against it, as a learner's
// ./a.out is against the suite's sessions.
#pragma once

#include <string>
#include <vector>

#include "Replay.h"
#include "Verdict.h"

class Batch {
public:
    struct Program {
        std::string name;  // as given
        std::string path;  // to run
    };

    Batch(Replay::Limits limits, unsigned jobs);

    void addTranscript(const std::string& path);
    void addProgram(const Program& program);

    // One verdict a pair, programs in the order given and for each its
    // transcripts in theirs.
    std::vector<Verdict> run();

    // What run() paired with nothing.
    const std::vector<std::string>& unpairedTranscripts() const { return lonelyTranscripts; }
    const std::vector<std::string>& unpairedPrograms() const { return lonelyPrograms; }

private:
    struct Pair {
        std::size_t transcript;
        std::size_t program;
    };

    void pairUp();
    Verdict check(const Pair& pair) const;

    Replay::Limits limits;
    unsigned jobs;
    std::vector<std::string> transcripts;
    std::vector<std::string> texts;
    std::vector<std::string> readFailures;  // why a transcript cannot be read, or ""
    std::vector<Program> programs;
    std::vector<Pair> pairs;
    std::vector<std::string> lonelyTranscripts;
    std::vector<std::string> lonelyPrograms;
};
