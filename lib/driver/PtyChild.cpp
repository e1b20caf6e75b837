#include "PtyChild.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// How often the driver looks whether the program waits: the time an answer
// may lose before it is typed.
constexpr std::chrono::microseconds tick{250};

// Written to the terminal by the driver, behind what the program wrote:
// once it comes through, so has all before it.
const std::string sentinel = "\x1b\x1b\x1b\x1b DSDEMOS \x1b\x1b\x1b\x1b";

}  // namespace

PtyChild::PtyChild(const std::string& program) : PtyChild(program, Setup{}) {}

PtyChild::PtyChild(const std::string& program, const Setup& setup) : Child(setup.outputCap), settle(setup.settle)
{
    // Every descriptor is close-on-exec, so a program started meanwhile from
    // another thread holds none of this one's terminal or pipes.
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    int slave = -1;
    int errorEnds[2] = {-1, -1};
    int file = -1;
    try {
        char name[128];
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
            ::ptsname_r(master, name, sizeof name) != 0)
            throw std::runtime_error("cannot open a pseudo-terminal");
        terminalName = name;
        slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave < 0)
            throw std::runtime_error("cannot open " + terminalName);
        winsize size{};
        size.ws_row = 24;
        size.ws_col = 80;
        ::ioctl(slave, TIOCSWINSZ, &size);
        if (setup.errorsApart)
            makePipe(errorEnds);
        file = setup.outputFile.empty() ? -1 : openOutputFile(setup.outputFile);
        // This terminal becomes the controlling one of the program's session.
        start(
            program, {},
            [&] {
                ::ioctl(slave, TIOCSCTTY, 0);
                ::dup2(slave, 0);
                ::dup2(slave, 1);
                ::dup2(slave, 2);
                if (errorEnds[1] >= 0)
                    ::dup2(errorEnds[1], 2);
                if (file >= 0)
                    ::dup2(file, 1);
            },
            false);
    } catch (const std::runtime_error&) {
        // What is open so far is closed before a failure is thrown.
        closeOpen({&master, &slave, &errorEnds[0], &errorEnds[1], &file});
        throw;
    }
    closeOpen({&slave, &file, &errorEnds[1]});
    errorPipe = errorEnds[0];
    if (errorPipe >= 0)
        setNonBlocking(errorPipe);
    setNonBlocking(master);
}

PtyChild::~PtyChild()
{
    for (int fd : {master, errorPipe})
        if (fd >= 0)
            ::close(fd);
}

bool PtyChild::moveBytes(Clock::time_point deadline)
{
    if (!open || flooded() || Clock::now() >= deadline)
        return false;
    read(tick);
    return true;
}

bool PtyChild::read(std::chrono::microseconds wait)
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
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    timespec limit{static_cast<time_t>(seconds.count()),
                   static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(wait - seconds).count())};
    ::ppoll(fds, count, &limit, nullptr);
    if (open && !flooded() && !drain(master, shown))
        open = false;
    if (errorPipe >= 0 && !flooded() && !drain(errorPipe, errorText)) {
        ::close(errorPipe);
        errorPipe = -1;
    }
    // The sentinel may come whenever the screen is read, even with the last
    // bytes before the program's end.
    std::size_t at = sentinelAwaited ? shown.find(sentinel, sentinelFrom) : std::string::npos;
    if (at != std::string::npos) {
        shown.erase(at, sentinel.size());
        before -= std::min(before, sentinel.size());
        sentinelAwaited = false;
    }
    return shown.size() + errorText.size() > before;
}

// What the kernel says the program is doing: blocked in read(2) on its
// standard input, which at a terminal means waiting for a line.
bool PtyChild::readsInput() const
{
    return readsStandardInput(pid);
}

// How often the program has blocked so far.  One that waits again after
// an answer has blocked since it was typed: until then it may still be in
// the read that the answer ends.
long PtyChild::blocks() const
{
    std::ifstream counts("/proc/" + std::to_string(pid) + "/status");
    const std::string field = "voluntary_ctxt_switches:";
    std::string line;
    while (std::getline(counts, line))
        if (line.compare(0, field.size(), field) == 0)
            return std::stol(line.substr(field.size()));
    return -1;
}

bool PtyChild::reaped()
{
    if (pid <= 0)
        return true;
    if (!ended())
        return false;
    readWaitStatus(endNow(), exitStatus, endSignal);
    return true;
}

// The terminal passes what the program wrote on a moment later; the sentinel
// goes the same way behind it, so nothing is left to guess with a clock.
void PtyChild::catchUp(Clock::time_point deadline)
{
    int side = ::open(terminalName.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (side < 0)
        return;
    sentinelFrom = shown.size();
    ssize_t put = ::write(side, sentinel.data(), sentinel.size());
    ::close(side);
    if (put != static_cast<ssize_t>(sentinel.size()))
        return;
    sentinelAwaited = true;
    // The way lies open again, even once the program has gone.
    open = true;
    pump(deadline, [&] { return !sentinelAwaited; });
}

bool PtyChild::flooded() const
{
    return overCap(shown.size() + errorText.size());
}

const std::string& PtyChild::waitForScreen(std::size_t count, std::chrono::milliseconds limit)
{
    pump(Clock::now() + limit, [&] { return shown.size() >= count; });
    return shown;
}

PtyChild::State PtyChild::waitForInput(std::chrono::milliseconds limit)
{
    auto deadline = Clock::now() + limit;
    for (;;) {
        if (flooded())
            return State::flooded;
        if (pid <= 0 || !open || reaped())
            return awaitEnd(timeLeft(deadline));
        if (readsInput() && blocks() > blocksWhenTyped) {
            catchUp(deadline);
            if (readsInput())
                return flooded() ? State::flooded : State::waiting;
        }
        if (Clock::now() >= deadline)
            return State::timedOut;
        read(tick);
    }
}

void PtyChild::send(std::string_view keys)
{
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

PtyChild::State PtyChild::awaitEnd(std::chrono::milliseconds limit)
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
    while (!reaped() && !flooded() && Clock::now() < deadline)
        read(tick);
    if (reaped()) {
        // The terminal echoes a line after it has handed the line over: a
        // program that ends at once may be gone before its echo is on the
        // way, and the sentinel brings it.
        catchUp(deadline);
        return State::ended;
    }
    endNow();
    return flooded() ? State::flooded : State::timedOut;
}
