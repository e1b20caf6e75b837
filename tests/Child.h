// A built program run as a child process over real pipes: standard input
// in, standard output and standard error out, the exit status at the end.
// Every wait has a deadline, so a program that hangs fails its test instead
// of hanging the run.
#pragma once

#include <chrono>
#include <string>

#include <sys/types.h>

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;        // the exit status, or 128 + the signal that ended it
    bool timedOut = false;  // killed after its deadline passed
};

class Child {
public:
    enum class Streams { separate, merged };

    // Where the child's standard streams lead when they are not the usual
    // pipes: the faults a program must survive at its descriptors.
    struct Setup {
        Streams streams = Streams::separate;
        bool inputClosed = false;     // standard input closed, as by <&-
        bool outputClosed = false;    // standard output closed, as by >&-
        std::string outputFile;       // standard output written to this file
        bool sigpipeIgnored = false;  // a write to a gone reader fails with EPIPE
    };

    explicit Child(const std::string& program, Streams streams = Streams::separate);
    Child(const std::string& program, const Setup& setup);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Queues bytes for standard input and writes what the pipe takes.
    void send(const std::string& bytes);

    // Waits until standard output holds at least `count` bytes, or it
    // closes, or the deadline passes; returns all output so far.
    const std::string& waitForOutput(std::size_t count, std::chrono::milliseconds limit);

    // Closes the reading end of standard output, as a reader does that has
    // seen enough.
    void stopReading();

    // Sends what is still queued, closes standard input, collects the rest
    // of the output and the exit status.
    Outcome finish(std::chrono::milliseconds limit);

    // Collects the rest of the output and the exit status while standard
    // input stays open: the program has to end by itself.
    Outcome awaitEnd(std::chrono::milliseconds limit);

private:
    using Clock = std::chrono::steady_clock;

    // Moves bytes between the pipes until `done` or the deadline.
    template <typename Done>
    bool pump(Clock::time_point deadline, Done done);
    void writePending();
    // Waits for the pipes, and reads what has come; false past the deadline.
    bool awaitPipes(Clock::time_point deadline);
    void closeInput();
    Outcome collect(std::chrono::milliseconds limit);
    void reap(Clock::time_point deadline);

    pid_t pid = -1;
    int in = -1;
    int out = -1;
    int err = -1;
    std::string pending;
    bool closeWhenSent = false;
    Outcome outcome;
};

// The whole exchange at once: input in, everything out.
Outcome run(const std::string& program, const std::string& input,
            Child::Streams streams = Child::Streams::separate);
Outcome run(const std::string& program, const std::string& input, const Child::Setup& setup);
