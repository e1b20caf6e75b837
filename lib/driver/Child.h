// What a program run under a test has, whether over pipes (PipeChild) or at a
// pseudo-terminal (PtyChild): a session and process group of its own,
// started with its exec's failure reported, SIGPIPE kept from the driver,
// an output cap, waits with deadlines, and the whole group ended with it.
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/types.h>

// A program that could not be started: the exec failed, for the reason
// given ("cannot run X: it is a directory").
class CannotRun : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Child {
public:
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Where a wait ended: the program waits for input with all it wrote
    // read, or it has ended, or neither within the limit, or it wrote past
    // the output cap and was stopped.
    enum class State { waiting, ended, timedOut, flooded };

    // What the program is doing now, as the kernel tells it: for the
    // report of one that hangs ("running, in no system call").
    std::string doing() const;

protected:
    using Clock = std::chrono::steady_clock;

    // Ignores SIGPIPE in the driver: a program that stops reading must not
    // kill it.
    explicit Child(std::size_t outputCap);
    // Ends what is left of the program's process group.
    virtual ~Child();

    // Forks and execs `program` with `arguments` after its name, in a
    // session of its own.  In the child, `streams` sets up descriptors 0
    // to 2 before the exec (it may only call what is safe after a fork).
    // Throws CannotRun when the exec fails, runtime_error when the fork or
    // a pipe does; the caller closes its own descriptors then.
    void start(const std::string& program, const std::vector<std::string>& arguments,
               const std::function<void()>& streams, bool sigpipeIgnored);

    // Moves bytes once, waiting at most till `deadline`; false when
    // nothing more can come or the deadline has passed.
    virtual bool moveBytes(Clock::time_point deadline) = 0;

    // Moves bytes until `done`, or till nothing more can come or the
    // deadline passes; whether `done` then holds.
    template <typename Done>
    bool pump(Clock::time_point deadline, Done done)
    {
        while (!done())
            if (!moveBytes(deadline))
                return done();
        return true;
    }

    // Whether `written` bytes are more than the cap allows.
    bool overCap(std::size_t written) const { return outputCap > 0 && written > outputCap; }

    // Whether the program has ended, without reaping it.
    bool ended() const;
    // Ends the program's group now and reaps it: the wait status.
    int endNow();
    // The program is no longer one this process runs.
    static void forget(pid_t program);

    pid_t pid = -1;

private:
    std::size_t outputCap;
};

// The time left till `deadline`, never less than nothing.  Rounded up: a
// deadline less than a millisecond away still waits, and what is waited
// for is still read, or a caller that waits a tick at a time never reads.
std::chrono::milliseconds timeLeft(std::chrono::steady_clock::time_point deadline);

// A pipe, close-on-exec, neither end on a standard descriptor.
void makePipe(int ends[2]);

// Closes each descriptor that is open, and marks it closed.
void closeOpen(std::initializer_list<int*> fds);

// Makes reads and writes on the descriptor return at once.
void setNonBlocking(int fd);

// Reads what a non-blocking descriptor holds; false once it has closed
// (a terminal says EIO once the program has gone).
bool drain(int fd, std::string& into);

// Whether the program is blocked in read(2) on its standard input.
bool readsStandardInput(pid_t pid);

// What the program is doing now, as Child::doing tells it.
std::string whatItDoes(pid_t pid);

// Ends what is left of the program's process group and reaps the program;
// the wait status, as waitpid gives it.
int endGroup(pid_t pid);

// Makes this process the parent of every orphan its programs leave, such
// as a daemon that left their session, so that endLeftovers reaches them.
void adoptOrphans();
// Ends and reaps every child process of this one still left: for the end
// of a run, once no PipeChild or PtyChild is alive.
void endLeftovers();
// Ends every orphan this process adopted (what a program left behind that
// left its group, such as a daemon) while others still run: for the end of
// each program, so that nothing one left slows the next.
void endOrphans();
// Makes SIGTERM, SIGINT, SIGHUP and SIGQUIT end every program started, and
// all they left, before this process ends by the same signal.  Called
// before any other thread starts: each inherits the blocked signals, which
// a thread of its own waits for.
void endAllWhenStopped();

// Opens the file a child's standard output goes to, before the fork, where
// a failure can still be reported: throws when it cannot.
int openOutputFile(const std::string& path);
// The same for the file a child's standard input is read from.
int openInputFile(const std::string& path);

// A wait status as Outcome has it: the exit status, or 128 + the signal
// that ended the program, and that signal (0 for none).
void readWaitStatus(int how, int& status, int& signal);
