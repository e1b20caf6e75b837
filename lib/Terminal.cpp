/*
 * Runs a program at a pseudo-terminal and drives it from the parent process. The constructor forks
 * and execs the program. From then on read() is what moves bytes, from the terminal into shown and
 * from the optional error pipe into errorText, and the waiting methods call it in short ticks
 * until their condition or deadline is met. waitForInput() asks /proc whether the program is
 * blocked on standard input, type() sends the answer, and awaitEnd() collects the exit. A positive
 * pid means a child not yet reaped; it becomes -1 afterwards.
 */
#include "Terminal.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Child.h"

namespace {

constexpr std::chrono::milliseconds tick{2};

}  // namespace

Terminal::Terminal(const std::string& program) : Terminal(program, Setup{}) {}

Terminal::Terminal(const std::string& program, const Setup& setup)
    : outputCap(setup.outputCap), settle(setup.settle)
{
    // A program that stops reading must not kill the driver with SIGPIPE.
    if (std::signal(SIGPIPE, SIG_IGN) == SIG_ERR)
        throw std::runtime_error("cannot ignore SIGPIPE");
    int errorEnds[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of the new program; the copy dup2 makes at descriptor
    // 2 does not inherit the flag and survives.
    if (setup.errorsApart && ::pipe2(errorEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    int file = setup.outputFile.empty() ? -1 : openOutputFile(setup.outputFile);
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    pid = ::forkpty(&master, nullptr, nullptr, &size);
    // The parent has no use for the file, nor does a failed fork; only the child keeps it, to put
    // at descriptor 1.
    if (pid != 0 && file >= 0)
        ::close(file);
    if (pid < 0)
        throw std::runtime_error("forkpty failed");
    if (pid == 0) {
        // forkpty has already put the terminal at 0, 1 and 2, so these redirections must come
        // after it.
        if (errorEnds[1] >= 0)
            ::dup2(errorEnds[1], 2);
        if (file >= 0)
            ::dup2(file, 1);
        // An ignored signal stays ignored across exec, so the default is restored for the program.
        if (std::signal(SIGPIPE, SIG_DFL) == SIG_ERR)
            ::_exit(127);
        startsLikeLastTime();
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // While the parent held a write end, the error pipe would never report its end.
    if (errorEnds[1] >= 0) {
        ::close(errorEnds[1]);
        errorPipe = errorEnds[0];
        ::fcntl(errorPipe, F_SETFL, ::fcntl(errorPipe, F_GETFL) | O_NONBLOCK);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
}

Terminal::~Terminal()
{
    // Still positive only if nobody has reaped the child, so the number cannot belong to another
    // process.
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    for (int fd : {master, errorPipe})
        if (fd >= 0)
            ::close(fd);
}

bool Terminal::read(std::chrono::milliseconds wait)
{
    std::size_t before = shown.size() + errorText.size();
    pollfd fds[2];
    nfds_t count = 0;
    if (open)
        fds[count++] = {master, POLLIN, 0};
    if (errorPipe >= 0)
        fds[count++] = {errorPipe, POLLIN, 0};
    if (count == 0)
        return false;
    ::poll(fds, count, static_cast<int>(wait.count()));
    if (open && !flooded() && !drain(master, shown))
        open = false;
    if (errorPipe >= 0 && !flooded() && !drain(errorPipe, errorText)) {
        ::close(errorPipe);
        errorPipe = -1;
    }
    // True only when bytes arrived; an end of file alone gives false, as does a quiet wait.
    return shown.size() + errorText.size() > before;
}

// What the kernel says the program is doing: blocked in read(2) on its
// standard input, which at a terminal means waiting for a line.
bool Terminal::readsInput() const
{
    std::ifstream call("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    std::string descriptor;
    // The kernel writes "running" instead of a number for a program that is not blocked, so the
    // extraction fails.
    if (!(call >> number >> descriptor))
        return false;
    return number == SYS_read && descriptor == "0x0";
}

// How often the program has blocked so far.  One that waits again after
// an answer has blocked since it was typed: until then it may still be in
// the read that the answer ends.
long Terminal::blocks() const
{
    std::ifstream counts("/proc/" + std::to_string(pid) + "/status");
    const std::string field = "voluntary_ctxt_switches:";
    std::string line;
    while (std::getline(counts, line))
        if (line.compare(0, field.size(), field) == 0)
            return std::stol(line.substr(field.size()));
    return -1;
}

bool Terminal::reaped()
{
    if (pid <= 0)
        return true;
    int how = 0;
    if (::waitpid(pid, &how, WNOHANG) != pid)
        return false;
    // Later calls return true at once, and the destructor sends no signal to a number the system
    // may have reused.
    pid = -1;
    readWaitStatus(how, exitStatus, endSignal);
    return true;
}

bool Terminal::flooded() const
{
    // With a cap of 100, 100 bytes pass and 101 count as flooded; both streams add up.
    return outputCap > 0 && shown.size() + errorText.size() > outputCap;
}

const std::string& Terminal::waitForScreen(std::size_t count, std::chrono::milliseconds limit)
{
    auto deadline = Clock::now() + limit;
    while (shown.size() < count && open && !flooded() && Clock::now() < deadline)
        read(tick);
    return shown;
}

Terminal::State Terminal::waitForInput(std::chrono::milliseconds limit)
{
    auto deadline = Clock::now() + limit;
    for (;;) {
        if (flooded())
            return State::flooded;
        // The rest of the time goes to awaitEnd, cut off at 0 if the deadline has passed.
        if (pid <= 0 || !open || reaped())
            return awaitEnd(std::max(std::chrono::milliseconds(0),
                                     std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())));
        // If the count was 5 when the answer was typed, 5 may still be the old read; 6 shows a new
        // block.
        if (readsInput() && blocks() > blocksWhenTyped) {
            while (read(settle)) {
            }
            // Asked again because the program may have moved on while the screen settled.
            if (readsInput())
                return flooded() ? State::flooded : State::waiting;
        }
        if (Clock::now() >= deadline)
            return State::timedOut;
        read(tick);
    }
}

void Terminal::type(const std::string& keys)
{
    // Taken before the write: afterwards the program might already have blocked again, and that
    // block would be missed.
    blocksWhenTyped = blocks();
    std::size_t sent = 0;
    auto deadline = Clock::now() + std::chrono::seconds(1);
    while (sent < keys.size() && Clock::now() < deadline) {
        ssize_t put = ::write(master, keys.data() + sent, keys.size() - sent);
        if (put > 0)
            sent += static_cast<std::size_t>(put);
        else if (put < 0 && errno != EAGAIN && errno != EINTR)
            return;
        else
            read(tick);  // the echo has to be read for more to fit
    }
}

Terminal::State Terminal::awaitEnd(std::chrono::milliseconds limit)
{
    auto deadline = Clock::now() + limit;
    while ((open || errorPipe >= 0) && !flooded()) {
        // A child of the program may hold the terminal after the program
        // has gone; what the program wrote has arrived by now.
        if (pid <= 0 && !read(settle))
            break;
        if (Clock::now() >= deadline)
            break;
        read(tick);
        reaped();
    }
    // A program can close its terminal and run on, so its exit is awaited separately.
    while (!reaped() && !flooded() && Clock::now() < deadline)
        read(tick);
    // A program that has gone counts as ended, even past the cap or the deadline.
    if (reaped())
        return State::ended;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
    return flooded() ? State::flooded : State::timedOut;
}
