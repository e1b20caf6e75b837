/*
 * Runs a program on three pipes and is both its writer and its reader in one thread, with
 * non-blocking ends so that a full input pipe does not keep output from being read. The
 * constructor lays the pipes and starts the program. Waits then pump moveBytes, which writes
 * queued input first and polls only when nothing moved; waitForInput has a loop of its own. Output
 * gathers in result, and a descriptor of -1 means closed. The finishing calls go through collect,
 * which empties the pipes, then reap, which ends the group and reads the status.
 */
#include "PipeChild.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Counted anew for each send, for end and for the finish in run, so one run may spend it twice.
constexpr std::chrono::milliseconds runLimit{10000};

PipeChild::Setup withStreams(PipeChild::Streams streams)
{
    PipeChild::Setup setup;
    setup.streams = streams;
    return setup;
}

}  // namespace

PipeChild::PipeChild(const std::string& program, Streams streams) : PipeChild(program, withStreams(streams)) {}

PipeChild::PipeChild(const std::string& program, const Setup& setup) : Child(setup.outputCap)
{
    result.out.reserve(setup.outputExpected);
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    int errFromChild[2] = {-1, -1};
    int file = -1;
    int inputFile = -1;
    try {
        makePipe(toChild);
        makePipe(fromChild);
        makePipe(errFromChild);
        file = setup.outputFile.empty() ? -1 : openOutputFile(setup.outputFile);
        inputFile = setup.inputFile.empty() ? -1 : openInputFile(setup.inputFile);
        // Gone before the fork, so that even a program that writes at once,
        // before any answer, finds no reader.
        if (setup.outputUnread) {
            ::close(fromChild[0]);
            // out becomes -1 from this, so no wait polls it and result.out stays empty.
            fromChild[0] = -1;
        }
        // The copies dup2 makes are not close-on-exec, so descriptors 0 to 2 outlive the exec
        // while the pipe ends they came from close with it.
        start(
            program, setup.arguments,
            [&] {
                ::dup2(inputFile >= 0 ? inputFile : setup.inputWriteOnly ? toChild[1] : toChild[0], 0);
                if (setup.inputNonBlocking)
                    setNonBlocking(0);
                // Set after the fork, so the driver keeps its own limit. Zero is a real limit;
                // only a negative value sets none.
                if (setup.fileSizeLimit >= 0) {
                    rlimit limit{};
                    limit.rlim_cur = static_cast<rlim_t>(setup.fileSizeLimit);
                    limit.rlim_max = static_cast<rlim_t>(setup.fileSizeLimit);
                    ::setrlimit(RLIMIT_FSIZE, &limit);
                }
                ::dup2(file >= 0 ? file : fromChild[1], 1);
                ::dup2(setup.streams == Streams::merged ? fromChild[1] : errFromChild[1], 2);
                // Closed only after the dup2 calls, which would open the descriptor again.
                if (setup.inputClosed)
                    ::close(0);
                if (setup.outputClosed)
                    ::close(1);
            },
            setup.sigpipeIgnored);
    } catch (const std::runtime_error&) {
        // What is open so far is closed when the program cannot be started.
        closeOpen({&toChild[0], &toChild[1], &fromChild[0], &fromChild[1], &errFromChild[0], &errFromChild[1], &file,
                   &inputFile});
        // The destructor does not run when the constructor throws, and the members do not hold
        // these descriptors yet.
        throw;
    }
    // While the driver held a writing end of the output pipes, they would never report their end,
    // even with the program gone.
    closeOpen({&toChild[0], &fromChild[1], &errFromChild[1], &file, &inputFile});
    // Stays -1 where the kernel gives no such descriptor; awaitPipes and reap then look at short
    // intervals instead.
    exitNotice = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    in = toChild[1];
    out = fromChild[0];
    err = errFromChild[0];
    for (int fd : {in, out, err})
        if (fd >= 0)
            setNonBlocking(fd);
    // Both streams share the output pipe here, in the order written, and result.err stays empty.
    if (setup.streams == Streams::merged) {
        ::close(err);
        err = -1;
    }
}

// Closes only descriptors; the base destructor runs after this and ends the process group.
PipeChild::~PipeChild()
{
    for (int fd : {in, out, err, exitNotice})
        if (fd >= 0)
            ::close(fd);
}

bool PipeChild::moveBytes(Clock::time_point deadline)
{
    // Sending may be all that was asked; waiting for output then would
    // only spend the deadline.
    if (writePending())
        return true;
    if (out < 0 && err < 0)
        return false;
    return awaitPipes(deadline);
}

// A full pipe gives EAGAIN, which counts as nothing moved, so moveBytes goes on to poll. A
// vanished reader counts as all sent, or the queue would never empty.
bool PipeChild::writePending()
{
    bool moved = false;
    if (in >= 0 && !allSent()) {
        ssize_t put = ::write(in, pending.data() + sent, pending.size() - sent);
        if (put > 0)
            sent += static_cast<std::size_t>(put);
        else if (put < 0 && errno == EPIPE)
            sent = pending.size();  // the program stopped reading
        moved = put > 0 || allSent();
        if (allSent()) {
            pending = std::string();  // freed: it may be a whole session's input
            sent = 0;
        }
    }
    // With nothing queued this closes at once, so a finish after empty input still gives the
    // program its end of file.
    if (in >= 0 && allSent() && closeWhenSent) {
        closeInput();
        moved = true;
    }
    return moved;
}

bool PipeChild::awaitPipes(Clock::time_point deadline)
{
    // Room for the most there can be: out, err, in and exitNotice.
    pollfd fds[4];
    nfds_t count = 0;
    for (int fd : {out, err})
        if (fd >= 0)
            fds[count++] = {fd, POLLIN, 0};
    if (in >= 0 && !allSent())
        fds[count++] = {in, POLLOUT, 0};
    // Collecting, the program's end is one more thing to wake for: a child
    // of its own may hold the pipes open after it.
    if (collecting && exitNotice >= 0)
        fds[count++] = {exitNotice, POLLIN, 0};
    auto left = timeLeft(deadline);
    if (left.count() <= 0)
        return false;
    // Without the notice nothing wakes poll at the program's end, so the caller gets to check
    // ended() every 10 ms at the latest.
    if (collecting && exitNotice < 0)
        left = std::min(left, std::chrono::milliseconds(10));
    ::poll(fds, count, static_cast<int>(left.count()));
    // Tried whatever poll reported: the descriptors do not block, so an empty one costs only a
    // call.
    if (out >= 0 && !drain(out, result.out)) {
        ::close(out);
        out = -1;
    }
    if (err >= 0 && !drain(err, result.err)) {
        ::close(err);
        err = -1;
    }
    // The cap covers both streams together: with a cap of 1000, 600 bytes of output and 401 of
    // errors flood it. Closing both pipes then ends the pumps, and reap kills without waiting.
    if (overCap(result.out.size() + result.err.size())) {
        result.flooded = true;
        stopReading();
        if (err >= 0) {
            ::close(err);
            err = -1;
        }
    }
    return true;
}

void PipeChild::drainPipes()
{
    if (out >= 0)
        drain(out, result.out);
    if (err >= 0)
        drain(err, result.err);
}

void PipeChild::send(std::string bytes)
{
    // Bytes added to a half-sent queue leave sent as it is: with 4 of 10 sent and 5 added, writing
    // goes on at offset 4 of 15. What the limit leaves unsent stays queued for later calls.
    if (pending.empty())
        pending = std::move(bytes);
    else
        pending += bytes;
    pump(Clock::now() + runLimit, [&] { return allSent() || in < 0; });
}

const std::string& PipeChild::waitForOutput(std::size_t count, std::chrono::milliseconds limit)
{
    // count is measured from the program's start, not from this call.
    pump(Clock::now() + limit, [&] { return result.out.size() >= count || out < 0; });
    return result.out;
}

const std::string& PipeChild::waitForError(std::size_t count, std::chrono::milliseconds limit)
{
    pump(Clock::now() + limit, [&] { return result.err.size() >= count || err < 0; });
    return result.err;
}

void PipeChild::stopReading()
{
    if (out >= 0) {
        ::close(out);
        out = -1;
    }
}

void PipeChild::closeInput()
{
    ::close(in);
    in = -1;
}

void PipeChild::reap(Clock::time_point deadline)
{
    // The pipes may close well before the program ends, so what is left of the deadline is spent
    // here.
    while (!result.flooded && !ended() && Clock::now() < deadline) {
        if (exitNotice >= 0) {
            pollfd notice{exitNotice, POLLIN, 0};
            ::poll(&notice, 1, static_cast<int>(timeLeft(deadline).count()));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (!ended()) {
        result.timedOut = !result.flooded;
        // Asked before endNow, after which there is no running program to describe.
        if (result.timedOut)
            result.doing = doing();
    }
    readWaitStatus(endNow(), result.status, result.signal);
}

PipeChild::State PipeChild::waitForInput(std::chrono::milliseconds limit)
{
    auto deadline = Clock::now() + limit;
    collecting = true;
    // Seen blocked twice, a tick apart: not in passing between two reads.
    int seen = 0;
    while (!result.flooded && !ended() && Clock::now() < deadline) {
        int unread = 0;
        // Sent bytes may still lie unread in the pipe; a program about to take them is not yet
        // waiting for more.
        bool emptied = allSent() && (in < 0 || (::ioctl(in, FIONREAD, &unread) == 0 && unread == 0));
        seen = emptied && readsStandardInput(pid) ? seen + 1 : 0;
        if (seen == 2)
            break;
        writePending();
        // One tick at most, then the program is looked at again: the first blocked look makes seen
        // 1, the next makes it 2, and one that finds it busy starts over from 0.
        awaitPipes(std::min(deadline, Clock::now() + std::chrono::milliseconds(1)));
    }
    collecting = false;
    if (seen < 2)
        return result.flooded ? State::flooded : ended() ? State::ended : State::timedOut;
    // What it wrote before it blocked is already in the pipes, perhaps since the last poll.
    drainPipes();
    return State::waiting;
}

void PipeChild::interrupt()
{
    // pid starts at -1, which kill would take as every process the driver may signal.
    if (pid > 0)
        ::kill(pid, SIGINT);
}

Outcome PipeChild::end()
{
    ::kill(pid, SIGKILL);
    // The status is 137, 128 + 9 for SIGKILL, unless the program had ended before.
    collect(runLimit);
    return std::move(result);
}

Outcome PipeChild::finish(std::chrono::milliseconds limit)
{
    // From here writePending closes the input once the queue is empty, the end of file many
    // programs wait for.
    closeWhenSent = true;
    collect(limit);
    return std::move(result);
}

Outcome PipeChild::finishWhileWriting(std::chrono::milliseconds limit)
{
    closeWhenSent = true;
    collect(limit, true);
    return std::move(result);
}

PipeChild::State PipeChild::awaitEnd(std::chrono::milliseconds limit)
{
    // closeWhenSent is left alone, and result stays in place for outcome().
    collect(limit);
    return result.flooded ? State::flooded : result.timedOut ? State::timedOut : State::ended;
}

void PipeChild::collect(std::chrono::milliseconds limit, bool whileWriting)
{
    auto deadline = Clock::now() + limit;
    collecting = true;
    auto written = [&] { return result.out.size() + result.err.size(); };
    std::size_t before = written();
    // While it writes, the limit is looked at a tenth at a time, and counts
    // again from each look that finds more written.
    auto look = whileWriting ? limit / 10 : limit;
    while (!pump(std::min(deadline, Clock::now() + look), [&] { return (out < 0 && err < 0) || ended(); })) {
        // With a limit of 10 s the looks come each second: output written at 0.1 s is found at 1 s
        // and moves the deadline to 11 s. Checked before the deadline, so output found at the last
        // look still extends it.
        if (written() > before && whileWriting) {
            before = written();
            deadline = Clock::now() + limit;
        } else if (Clock::now() >= deadline) {
            result.timedOut = true;
            break;
        }
    }
    // All the program wrote before it ended is in the pipes by now.
    if (!result.flooded)
        drainPipes();
    stopReading();
    if (err >= 0) {
        ::close(err);
        err = -1;
    }
    // After a timeout this deadline has passed, so reap ends the program without another wait.
    reap(deadline);
}

Outcome run(const std::string& program, const std::string& input, PipeChild::Streams streams)
{
    return run(program, input, withStreams(streams));
}

Outcome run(const std::string& program, const std::string& input, const PipeChild::Setup& setup)
{
    PipeChild child(program, setup);
    child.send(input);
    return child.finish(runLimit);
}
