#include "Child.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/personality.h>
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

// Without address randomisation a program that shows its addresses shows
// the same ones on every run from the same place, so two runs compare.
void startsLikeLastTime()
{
    ::personality(ADDR_NO_RANDOMIZE);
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
    int toChild[2];
    int fromChild[2];
    int errFromChild[2];
    makePipe(toChild);
    makePipe(fromChild);
    makePipe(errFromChild);
    int file = setup.outputFile.empty() ? -1 : openOutputFile(setup.outputFile);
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
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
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
        ::_exit(127);
    }
    if (file >= 0)
        ::close(file);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    ::close(errFromChild[1]);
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
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    for (int fd : {in, out, err})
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

bool Child::awaitPipes(Clock::time_point deadline)
{
    pollfd fds[3];
    nfds_t count = 0;
    for (int fd : {out, err})
        if (fd >= 0)
            fds[count++] = {fd, POLLIN, 0};
    if (in >= 0 && !pending.empty())
        fds[count++] = {in, POLLOUT, 0};
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
        return false;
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
    int status = 0;
    for (;;) {
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (Clock::now() >= deadline || outcome.flooded) {
            outcome.timedOut = !outcome.flooded;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    pid = -1;
    readWaitStatus(status, outcome.status, outcome.signal);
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
    if (!pump(deadline, [&] { return out < 0 && err < 0; }))
        outcome.timedOut = true;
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
