// Many transcripts checked against many programs: each transcript against
// every program whose file name its "$ PROGRAM" line gives, the pairs run
// in parallel.  Where no transcript names any program given and there is
// one program, every transcript is checked against it, as a learner's
// ./a.out is against the suite's sessions.  What cannot be checked (an
// argument that cannot be used, a program no transcript names, a
// transcript that cannot be read) is an error of its own, never skipped.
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
    // An argument that cannot be used, and why.
    void addUnusable(const std::string& argument, const std::string& why);

    const std::vector<Verdict>& unusable() const { return unusableArguments; }
    std::size_t programCount() const { return programs.size(); }

    // One verdict a pair, programs in the order given and for each its
    // transcripts in theirs; then one an error of the arguments, the
    // programs paired with nothing and the transcripts that could not be
    // read.  Empty when no pair can be made.
    std::vector<Verdict> run();

    // The transcripts, read, that name none of the programs given.
    const std::vector<std::string>& unpairedTranscripts() const { return lonelyTranscripts; }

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
    std::vector<std::string> names;         // the program each names, or ""
    std::vector<std::string> readFailures;  // why a transcript cannot be read, or ""
    std::vector<Program> programs;
    std::vector<Pair> pairs;
    std::vector<std::string> lonelyTranscripts;
    std::vector<Verdict> unusableArguments;  // and, once paired, the programs and transcripts left over
};
