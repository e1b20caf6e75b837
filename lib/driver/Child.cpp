#include "Child.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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

}  // namespace

void makePipe(int ends[2])
{
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    ends[0] = aboveStandard(ends[0]);
    ends[1] = aboveStandard(ends[1]);
}

void closeOpen(std::initializer_list<int*> fds)
{
    for (int* fd : fds)
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
}

void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

std::chrono::milliseconds timeLeft(std::chrono::steady_clock::time_point deadline)
{
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return std::max(left, std::chrono::milliseconds(0));
}

namespace {

// Without address randomisation a program that shows its addresses shows
// the same ones on every run from the same place, so two runs compare.
void startsLikeLastTime()
{
    ::personality(ADDR_NO_RANDOMIZE);
}

// Why exec failed, told the parent through a close-on-exec pipe: the child
// writes its errno and leaves; the parent reads nothing when exec worked.
[[noreturn]] void execFailed(int reportEnd)
{
    int error = errno;
    ssize_t put = ::write(reportEnd, &error, sizeof error);
    (void)put;
    ::_exit(127);
}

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

// Whether the program has ended, without reaping it or waiting for it.
bool hasEnded(pid_t pid)
{
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | WNOHANG) != 0)
        if (errno != EINTR)
            return true;  // not our child any more: nothing to wait for
    return info.si_pid == pid;
}

}  // namespace

Child::Child(std::size_t outputCap) : outputCap(outputCap)
{
    if (std::signal(SIGPIPE, SIG_IGN) == SIG_ERR)
        throw std::runtime_error("cannot ignore SIGPIPE");
}

Child::~Child()
{
    if (pid > 0) {
        endGroup(pid);
        forget(pid);
    }
}

namespace {

// Held while a program is forked, and for good once this process is being
// stopped: no program is started after its last ones are ended.
std::mutex forking;
// The programs started and not yet ended, under `forking`: any other child
// of this process is an orphan it adopted.
std::set<pid_t> running;

// The signals that stop a run, blocked in every thread but the one that
// waits for them.
sigset_t stopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        sigaddset(&signals, signal);
    return signals;
}

}  // namespace

void Child::start(const std::string& program, const std::vector<std::string>& arguments,
                  const std::function<void()>& streams, bool sigpipeIgnored)
{
    std::lock_guard<std::mutex> lock(forking);
    int execReport[2] = {-1, -1};
    makePipe(execReport);
    // Built before the fork: the child may only exec or leave.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid = ::fork();
    if (pid < 0) {
        ::close(execReport[0]);
        ::close(execReport[1]);
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        ::setsid();
        // The program gets the signals this process may have blocked.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        streams();
        if (::signal(SIGPIPE, sigpipeIgnored ? SIG_IGN : SIG_DFL) == SIG_ERR)
            ::_exit(127);
        startsLikeLastTime();
        ::execv(program.c_str(), argv.data());
        execFailed(execReport[1]);
    }
    ::close(execReport[1]);
    try {
        throwIfExecFailed(execReport[0], pid, program);
    } catch (const CannotRun&) {
        pid = -1;
        throw;
    }
    running.insert(pid);
}

void Child::forget(pid_t program)
{
    std::lock_guard<std::mutex> lock(forking);
    running.erase(program);
}

bool Child::ended() const
{
    return pid <= 0 || hasEnded(pid);
}

int Child::endNow()
{
    int status = endGroup(pid);
    forget(pid);
    pid = -1;
    return status;
}

std::string Child::doing() const
{
    return pid > 0 ? whatItDoes(pid) : "ended";
}

namespace {

// The system call a process is in, as /proc/PID/syscall has it: its
// number and its first argument; "running" while it runs, "-1" when it is
// in none.
struct Call {
    std::string number;
    std::string first;
};

Call callOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
    Call call;
    in >> call.number >> call.first;
    return call;
}

// The process's state as /proc/PID/stat has it: R running, S asleep, ...;
// '?' when it cannot be read.
char stateOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t name = line.rfind(')');
    return name != std::string::npos && name + 2 < line.size() ? line[name + 2] : '?';
}

}  // namespace

// Asleep in read(2) on descriptor 0.  A program woken, or preempted, in
// that call is not asleep: the kernel still names the call, but the state
// is R, not S.
bool readsStandardInput(pid_t pid)
{
    Call call = callOf(pid);
    return call.number == std::to_string(SYS_read) && call.first == "0x0" && stateOf(pid) == 'S';
}

std::string whatItDoes(pid_t pid)
{
    char state = stateOf(pid);
    if (state == 'Z')
        return "ended, not yet reaped";
    if (state == 'T' || state == 't')
        return "stopped";
    Call call = callOf(pid);
    if (call.number == "running" || call.number == "-1" || call.number.empty())
        return "running, in no system call";
    std::string where = state == 'R' ? "in " : "asleep in ";
    long descriptor = std::strtol(call.first.c_str(), nullptr, 16);
    if (call.number == std::to_string(SYS_read))
        return where + "read(2) on descriptor " + std::to_string(descriptor);
    if (call.number == std::to_string(SYS_write))
        return where + "write(2) on descriptor " + std::to_string(descriptor);
    return where + "system call " + call.number;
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

void endAllWhenStopped()
{
    static const sigset_t signals = stopSignals();
    ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([] {
        int stop = 0;
        while (::sigwait(&signals, &stop) != 0) {
        }
        forking.lock();
        endLeftovers();
        // Ended by the signal, as it would have been: the caller sees why.
        static_cast<void>(std::signal(stop, SIG_DFL));
        ::pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
        static_cast<void>(::raise(stop));
        ::_exit(128 + stop);
    }).detach();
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
        // A program's group goes with it: what it forked is not left to
        // be adopted one round later.
        for (pid_t child : children) {
            ::kill(child, SIGKILL);
            ::kill(-child, SIGKILL);
        }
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

void endOrphans()
{
    std::lock_guard<std::mutex> lock(forking);
    for (pid_t child : childrenLeft()) {
        if (running.count(child) != 0)
            continue;
        ::kill(child, SIGKILL);
        ::kill(-child, SIGKILL);
        // Reaped now if it is gone already; else by a later call, or at
        // the end of the run.
        static_cast<void>(::waitpid(child, nullptr, WNOHANG));
    }
}

int openOutputFile(const std::string& path)
{
    int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        throw std::runtime_error("cannot open " + path);
    return file;
}

int openInputFile(const std::string& path)
{
    int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        throw std::runtime_error("cannot open " + path);
    return file;
}

void readWaitStatus(int how, int& status, int& signal)
{
    status = WIFEXITED(how) ? WEXITSTATUS(how) : 128 + WTERMSIG(how);
    signal = WIFSIGNALED(how) ? WTERMSIG(how) : 0;
}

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
