// A program run as a child process over real pipes: standard input
// in, standard output and standard error out, the exit status at the end.
// Every wait has a deadline, so a program that hangs fails its test instead
// of hanging the run.
#pragma once

#include <chrono>
#include <stdexcept>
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

// A program that could not be started: the exec failed, for the reason
// given ("cannot run X: it is a directory").
class CannotRun : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Each program runs in a session and process group of its own, and the
// whole group is ended with it: what it forked does not outlive it.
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

    // Throws CannotRun when the program cannot be started.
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

    // Moves output until the program blocks reading its standard input
    // with nothing left to read; false when it ends, floods or the limit
    // passes first.
    bool waitsForInput(std::chrono::milliseconds limit);

    // Ctrl-C as a pipe has it: SIGINT to the program.
    void interrupt();

    // Ends a program that waits, and gives all it wrote.
    Outcome end();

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
    bool ended() const;

    pid_t pid = -1;
    int exitNotice = -1;  // readable once the program has ended
    bool collecting = false;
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

// Whether the program is blocked in read(2) on its standard input.
bool readsStandardInput(pid_t pid);

// Run in a new child just before exec: turns address randomisation off.
void startsLikeLastTime();

// Why exec failed, told the parent through a close-on-exec pipe: the child
// writes its errno and leaves; the parent reads nothing when exec worked.
[[noreturn]] void execFailed(int reportEnd);
void throwIfExecFailed(int readEnd, pid_t pid, const std::string& program);

// Whether the program has ended, without reaping it; `wait` blocks till then.
bool hasEnded(pid_t pid, bool wait);
// Ends what is left of the program's process group and reaps the program;
// the wait status, as waitpid gives it.
int endGroup(pid_t pid);

// Makes this process the parent of every orphan its programs leave, such
// as a daemon that left their session, so that endLeftovers reaches them.
void adoptOrphans();
// Ends and reaps every child process of this one still left: for the end
// of a run, once no Child or Terminal is alive.
void endLeftovers();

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
