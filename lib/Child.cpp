#include "Child.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/personality.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds runLimit{10000};

// A pipe end must not take the place of a standard descriptor that the
// test itself runs without: dup2 onto the same number would keep its
// close-on-exec flag, and the program would start with that stream closed.
int aboveStandard(int fd)
{
    if (fd > 2)
        return fd;
    int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    if (moved < 0)
        throw std::runtime_error("fcntl failed");
    return moved;
}

void makePipe(int ends[2])
{
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    ends[0] = aboveStandard(ends[0]);
    ends[1] = aboveStandard(ends[1]);
}

void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

// Asleep in read(2) on descriptor 0.  A program woken, or preempted, in
// that call is not asleep: the kernel still names the call, but the state
// is R, not S.
bool readsStandardInput(pid_t pid)
{
    std::string proc = "/proc/" + std::to_string(pid);
    std::ifstream call(proc + "/syscall");
    long number = -1;
    std::string descriptor;
    if (!(call >> number >> descriptor) || number != SYS_read || descriptor != "0x0")
        return false;
    std::ifstream stat(proc + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t name = line.rfind(')');
    return name != std::string::npos && name + 2 < line.size() && line[name + 2] == 'S';
}

// Without address randomisation a program that shows its addresses shows
// the same ones on every run from the same place, so two runs compare.
void startsLikeLastTime()
{
    ::personality(ADDR_NO_RANDOMIZE);
}

void execFailed(int reportEnd)
{
    int error = errno;
    ssize_t put = ::write(reportEnd, &error, sizeof error);
    (void)put;
    ::_exit(127);
}

namespace {

std::string whyNotRun(const std::string& program, int error)
{
    struct stat file {};
    if (::stat(program.c_str(), &file) == 0 && S_ISDIR(file.st_mode))
        return "it is a directory";
    // The file is there: what exec did not find is what it names to run it.
    if (error == ENOENT && ::access(program.c_str(), F_OK) == 0)
        return "its interpreter is missing";
    return std::strerror(error);
}

}  // namespace

void throwIfExecFailed(int readEnd, pid_t pid, const std::string& program)
{
    int error = 0;
    ssize_t got;
    do
        got = ::read(readEnd, &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(readEnd);
    if (got != static_cast<ssize_t>(sizeof error))
        return;
    ::waitpid(pid, nullptr, 0);
    throw CannotRun("cannot run " + program + ": " + whyNotRun(program, error));
}

bool hasEnded(pid_t pid, bool wait)
{
    siginfo_t info{};
    int how = WEXITED | WNOWAIT | (wait ? 0 : WNOHANG);
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, how) != 0)
        if (errno != EINTR)
            return true;  // not our child any more: nothing to wait for
    return info.si_pid == pid;
}

int endGroup(pid_t pid)
{
    // The program is a zombie or is killed here; either way its number
    // still names its group, so nothing else is hit.
    ::kill(pid, SIGKILL);
    ::kill(-pid, SIGKILL);
    int how = 0;
    while (::waitpid(pid, &how, 0) < 0 && errno == EINTR) {
    }
    return how;
}

void adoptOrphans()
{
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
}

namespace {

std::vector<pid_t> childrenLeft()
{
    std::vector<pid_t> children;
    std::string tasks = "/proc/self/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (dir == nullptr)
        return children;
    while (const dirent* entry = ::readdir(dir)) {
        std::ifstream list(tasks + "/" + entry->d_name + "/children");
        pid_t child = 0;
        while (list >> child)
            children.push_back(child);
    }
    ::closedir(dir);
    return children;
}

}  // namespace

void endLeftovers()
{
    // An orphan ended here may leave orphans of its own, adopted in turn.
    for (int round = 0; round < 1000; ++round) {
        std::vector<pid_t> children = childrenLeft();
        for (pid_t child : children)
            ::kill(child, SIGKILL);
        bool reaped = false;
        while (::waitpid(-1, nullptr, children.empty() ? WNOHANG : 0) > 0) {
            reaped = true;
            if (childrenLeft().empty())
                break;
        }
        if (children.empty() && !reaped)
            return;
    }
}

int openOutputFile(const std::string& path)
{
    int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        throw std::runtime_error("cannot open " + path);
    return file;
}

void readWaitStatus(int how, int& status, int& signal)
{
    status = WIFEXITED(how) ? WEXITSTATUS(how) : 128 + WTERMSIG(how);
    signal = WIFSIGNALED(how) ? WTERMSIG(how) : 0;
}

namespace {

Child::Setup withStreams(Child::Streams streams)
{
    Child::Setup setup;
    setup.streams = streams;
    return setup;
}

}  // namespace

bool drain(int fd, std::string& into)
{
    char block[65536];
    for (;;) {
        ssize_t got = ::read(fd, block, sizeof block);
        if (got > 0)
            into.append(block, static_cast<std::size_t>(got));
        else if (got == 0)
            return false;
        else
            return errno == EAGAIN || errno == EINTR;
    }
}

Child::Child(const std::string& program, Streams streams) : Child(program, withStreams(streams)) {}

Child::Child(const std::string& program, const Setup& setup) : outputCap(setup.outputCap)
{
    // A program that stops reading must not kill the test with SIGPIPE.
    if (std::signal(SIGPIPE, SIG_IGN) == SIG_ERR)
        throw std::runtime_error("cannot ignore SIGPIPE");
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    int errFromChild[2] = {-1, -1};
    int execReport[2] = {-1, -1};
    int file = -1;
    // What is open so far is closed when the program cannot be started.
    auto closeAll = [&] {
        for (int* ends : {toChild, fromChild, errFromChild, execReport})
            for (int i = 0; i < 2; ++i)
                if (ends[i] >= 0)
                    ::close(ends[i]);
        if (file >= 0)
            ::close(file);
    };
    try {
        makePipe(toChild);
        makePipe(fromChild);
        makePipe(errFromChild);
        makePipe(execReport);
        file = setup.outputFile.empty() ? -1 : openOutputFile(setup.outputFile);
    } catch (const std::runtime_error&) {
        closeAll();
        throw;
    }
    // Gone before the fork, so that even a program that writes at once,
    // before any answer, finds no reader.
    if (setup.outputUnread) {
        ::close(fromChild[0]);
        fromChild[0] = -1;
    }
    // Built before the fork: the child may only exec or leave.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : setup.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid = ::fork();
    if (pid < 0) {
        closeAll();
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        ::setsid();
        ::dup2(toChild[0], 0);
        ::dup2(file >= 0 ? file : fromChild[1], 1);
        ::dup2(setup.streams == Streams::merged ? fromChild[1] : errFromChild[1], 2);
        if (setup.inputClosed)
            ::close(0);
        if (setup.outputClosed)
            ::close(1);
        if (::signal(SIGPIPE, setup.sigpipeIgnored ? SIG_IGN : SIG_DFL) == SIG_ERR)
            ::_exit(127);
        startsLikeLastTime();
        ::execv(program.c_str(), argv.data());
        execFailed(execReport[1]);
    }
    if (file >= 0)
        ::close(file);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    ::close(errFromChild[1]);
    ::close(execReport[1]);
    try {
        throwIfExecFailed(execReport[0], pid, program);
    } catch (const CannotRun&) {
        pid = -1;
        for (int fd : {toChild[1], fromChild[0], errFromChild[0]})
            if (fd >= 0)
                ::close(fd);
        throw;
    }
    exitNotice = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    in = toChild[1];
    out = fromChild[0];
    err = errFromChild[0];
    for (int fd : {in, out, err})
        if (fd >= 0)
            setNonBlocking(fd);
    if (setup.streams == Streams::merged) {
        ::close(err);
        err = -1;
    }
}

Child::~Child()
{
    if (pid > 0)
        endGroup(pid);
    for (int fd : {in, out, err, exitNotice})
        if (fd >= 0)
            ::close(fd);
}

template <typename Done>
bool Child::pump(Clock::time_point deadline, Done done)
{
    while (!done()) {
        writePending();
        // Sending may be all that was asked; waiting for output then would
        // only spend the deadline.
        if (done())
            return true;
        if (out < 0 && err < 0)
            return done();
        if (!awaitPipes(deadline))
            return false;
    }
    return true;
}

void Child::writePending()
{
    if (in >= 0 && !pending.empty()) {
        ssize_t put = ::write(in, pending.data(), pending.size());
        if (put > 0)
            pending.erase(0, static_cast<std::size_t>(put));
        else if (put < 0 && errno == EPIPE)
            pending.clear();  // the program stopped reading
    }
    if (in >= 0 && pending.empty() && closeWhenSent)
        closeInput();
}

bool Child::ended() const
{
    return pid <= 0 || hasEnded(pid, false);
}

bool Child::awaitPipes(Clock::time_point deadline)
{
    pollfd fds[4];
    nfds_t count = 0;
    for (int fd : {out, err})
        if (fd >= 0)
            fds[count++] = {fd, POLLIN, 0};
    if (in >= 0 && !pending.empty())
        fds[count++] = {in, POLLOUT, 0};
    // Collecting, the program's end is one more thing to wake for: a child
    // of its own may hold the pipes open after it.
    if (collecting && exitNotice >= 0)
        fds[count++] = {exitNotice, POLLIN, 0};
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
        return false;
    if (collecting && exitNotice < 0)
        left = std::min(left, std::chrono::milliseconds(10));
    ::poll(fds, count, static_cast<int>(left.count()));
    if (out >= 0 && !drain(out, outcome.out)) {
        ::close(out);
        out = -1;
    }
    if (err >= 0 && !drain(err, outcome.err)) {
        ::close(err);
        err = -1;
    }
    if (outputCap > 0 && outcome.out.size() + outcome.err.size() > outputCap) {
        outcome.flooded = true;
        stopReading();
        if (err >= 0) {
            ::close(err);
            err = -1;
        }
    }
    return true;
}

void Child::send(const std::string& bytes)
{
    pending += bytes;
    pump(Clock::now() + runLimit, [&] { return pending.empty() || in < 0; });
}

const std::string& Child::waitForOutput(std::size_t count, std::chrono::milliseconds limit)
{
    pump(Clock::now() + limit, [&] { return outcome.out.size() >= count || out < 0; });
    return outcome.out;
}

const std::string& Child::waitForError(std::size_t count, std::chrono::milliseconds limit)
{
    pump(Clock::now() + limit, [&] { return outcome.err.size() >= count || err < 0; });
    return outcome.err;
}

void Child::stopReading()
{
    if (out >= 0) {
        ::close(out);
        out = -1;
    }
}

void Child::closeInput()
{
    ::close(in);
    in = -1;
}

void Child::reap(Clock::time_point deadline)
{
    while (!outcome.flooded && !ended() && Clock::now() < deadline) {
        if (exitNotice >= 0) {
            pollfd notice{exitNotice, POLLIN, 0};
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            ::poll(&notice, 1, static_cast<int>(std::max<long long>(1, left.count())));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (!ended())
        outcome.timedOut = !outcome.flooded;
    int status = endGroup(pid);
    pid = -1;
    readWaitStatus(status, outcome.status, outcome.signal);
}

bool Child::waitsForInput(std::chrono::milliseconds limit)
{
    auto deadline = Clock::now() + limit;
    collecting = true;
    // Seen blocked twice, a tick apart: not in passing between two reads.
    int seen = 0;
    while (!outcome.flooded && !ended() && Clock::now() < deadline) {
        int unread = 0;
        bool emptied = pending.empty() && (in < 0 || (::ioctl(in, FIONREAD, &unread) == 0 && unread == 0));
        seen = emptied && readsStandardInput(pid) ? seen + 1 : 0;
        if (seen == 2)
            break;
        writePending();
        awaitPipes(std::min(deadline, Clock::now() + std::chrono::milliseconds(1)));
    }
    collecting = false;
    if (seen < 2)
        return false;
    if (out >= 0)
        drain(out, outcome.out);
    if (err >= 0)
        drain(err, outcome.err);
    return true;
}

void Child::interrupt()
{
    if (pid > 0)
        ::kill(pid, SIGINT);
}

Outcome Child::end()
{
    ::kill(pid, SIGKILL);
    return collect(runLimit);
}

Outcome Child::finish(std::chrono::milliseconds limit)
{
    closeWhenSent = true;
    return collect(limit);
}

Outcome Child::awaitEnd(std::chrono::milliseconds limit)
{
    return collect(limit);
}

Outcome Child::collect(std::chrono::milliseconds limit)
{
    auto deadline = Clock::now() + limit;
    collecting = true;
    if (!pump(deadline, [&] { return (out < 0 && err < 0) || ended(); }))
        outcome.timedOut = true;
    // All the program wrote before it ended is in the pipes by now.
    if (!outcome.flooded) {
        if (out >= 0)
            drain(out, outcome.out);
        if (err >= 0)
            drain(err, outcome.err);
    }
    stopReading();
    if (err >= 0) {
        ::close(err);
        err = -1;
    }
    reap(deadline);
    return outcome;
}

Outcome run(const std::string& program, const std::string& input, Child::Streams streams)
{
    return run(program, input, withStreams(streams));
}

Outcome run(const std::string& program, const std::string& input, const Child::Setup& setup)
{
    Child child(program, setup);
    child.send(input);
    return child.finish(runLimit);
}
