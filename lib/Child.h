// A program run as a child process over real pipes: standard input
// in, standard output and standard error out, the exit status at the end.
// Every wait has a deadline, so a program that hangs fails its test instead
// of hanging the run.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;        // the exit status, or 128 + the signal that ended it
    int signal = 0;         // the signal that ended it, or 0 when it exited
    bool timedOut = false;  // killed after its deadline passed
    bool flooded = false;   // killed once its output passed the cap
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
        bool outputUnread = false;    // standard output a pipe whose reader is gone before the program starts
        bool sigpipeIgnored = false;  // a write to a gone reader fails with EPIPE
        std::size_t outputCap = 0;    // more output than this ends the program; 0: no cap
        std::vector<std::string> arguments;  // after the program's own name, none through a shell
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

    // The same for standard error.
    const std::string& waitForError(std::size_t count, std::chrono::milliseconds limit);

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
    std::size_t outputCap = 0;
    Outcome outcome;
};

// Reads what a non-blocking descriptor holds; false once it has closed
// (a terminal says EIO once the program has gone).
bool drain(int fd, std::string& into);

// Run in a new child just before exec: turns address randomisation off.
void startsLikeLastTime();

// Opens the file a child's standard output goes to, before the fork, where
// a failure can still be reported: throws when it cannot.
int openOutputFile(const std::string& path);

// A wait status as Outcome has it: the exit status, or 128 + the signal
// that ended the program, and that signal (0 for none).
void readWaitStatus(int how, int& status, int& signal);

// The whole exchange at once: input in, everything out.
Outcome run(const std::string& program, const std::string& input,
            Child::Streams streams = Child::Streams::separate);
Outcome run(const std::string& program, const std::string& input, const Child::Setup& setup);
