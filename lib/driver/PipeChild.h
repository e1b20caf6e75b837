// A program run as a child process over real pipes: standard input
// in, standard output and standard error out, the exit status at the end.
// Every wait has a deadline, so a program that hangs fails its test instead
// of hanging the run.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "Child.h"

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;        // the exit status, or 128 + the signal that ended it
    int signal = 0;         // the signal that ended it, or 0 when it exited
    bool timedOut = false;  // killed after its deadline passed
    bool flooded = false;   // killed once its output passed the cap
    std::string doing;      // timed out: what it was doing when killed, as Child::doing tells it
};

// Each program runs in a session and process group of its own, and the
// whole group is ended with it: what it forked does not outlive it.
class PipeChild : public Child {
public:
    enum class Streams { separate, merged };

    // Where the child's standard streams lead when they are not the usual
    // pipes: the faults a program must survive at its descriptors.
    struct Setup {
        Streams streams = Streams::separate;
        bool inputClosed = false;            // standard input closed, as by <&-
        bool inputWriteOnly = false;         // standard input open for writing only (the pipe's other end)
        bool inputNonBlocking = false;       // standard input's pipe non-blocking: empty, a read fails with EAGAIN
        std::string inputFile;               // standard input opened from this path (a folder, say)
        long fileSizeLimit = -1;             // RLIMIT_FSIZE in bytes for the program; -1: the test's own
        bool outputClosed = false;           // standard output closed, as by >&-
        std::string outputFile;              // standard output written to this file
        bool outputUnread = false;           // standard output a pipe whose reader is gone before the program starts
        bool sigpipeIgnored = false;         // a write to a gone reader fails with EPIPE
        std::size_t outputCap = 0;           // more output than this ends the program; 0: no cap
        std::size_t outputExpected = 0;      // room made for this much output at once, not grown to
        std::vector<std::string> arguments;  // after the program's own name, none through a shell
    };

    // Throws CannotRun when the program cannot be started.
    explicit PipeChild(const std::string& program, Streams streams = Streams::separate);
    PipeChild(const std::string& program, const Setup& setup);
    ~PipeChild() override;

    // Queues bytes for standard input and writes what the pipe takes;
    // bytes handed over whole are kept, not copied.
    void send(std::string bytes);

    // Waits until standard output holds at least `count` bytes, or it
    // closes, or the deadline passes; returns all output so far.
    const std::string& waitForOutput(std::size_t count, std::chrono::milliseconds limit);

    // The same for standard error.
    const std::string& waitForError(std::size_t count, std::chrono::milliseconds limit);

    // Closes the reading end of standard output, as a reader does that has
    // seen enough.
    void stopReading();

    // Sends what is still queued, closes standard input, collects the rest
    // of the output and the exit status.  The outcome is moved out, not
    // copied: outcome() is empty after it, as after finishWhileWriting
    // and end.
    Outcome finish(std::chrono::milliseconds limit);

    // The same for a program that may write for long: the limit counts
    // from the last it wrote, so that only one that writes nothing for the
    // whole limit is ended as hung.
    Outcome finishWhileWriting(std::chrono::milliseconds limit);

    // Collects the rest of the output and the exit status while standard
    // input stays open: the program has to end by itself.  outcome() then
    // holds them.
    State awaitEnd(std::chrono::milliseconds limit);

    // Moves output until the program blocks reading its standard input
    // with nothing left to read, or it ends, floods or the limit passes.
    State waitForInput(std::chrono::milliseconds limit);

    // What the program wrote so far, and how it ended once it has.
    const Outcome& outcome() const { return result; }

    // Ctrl-C as a pipe has it: SIGINT to the program.
    void interrupt();

    // Ends a program that waits, and gives all it wrote.
    Outcome end();

private:
    bool moveBytes(Clock::time_point deadline) override;
    // Writes what the input pipe takes; whether anything changed.
    bool writePending();
    // Waits for the pipes, and reads what has come; false past the deadline.
    bool awaitPipes(Clock::time_point deadline);
    // Reads what both pipes hold now, without waiting.
    void drainPipes();
    void closeInput();
    void collect(std::chrono::milliseconds limit, bool whileWriting = false);
    bool allSent() const { return sent == pending.size(); }
    void reap(Clock::time_point deadline);

    int exitNotice = -1;  // readable once the program has ended
    bool collecting = false;
    int in = -1;
    int out = -1;
    int err = -1;
    std::string pending;
    std::size_t sent = 0;  // of pending: dropped only once all is written
    bool closeWhenSent = false;
    Outcome result;
};

// The whole exchange at once: input in, everything out.
Outcome run(const std::string& program, const std::string& input,
            PipeChild::Streams streams = PipeChild::Streams::separate);
Outcome run(const std::string& program, const std::string& input, const PipeChild::Setup& setup);
