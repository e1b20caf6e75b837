// Every program at its descriptors' faults: standard output on a full
// disk, past a file-size limit, closed, or a pipe whose reader stops
// early; standard input closed, open for writing only, a folder, or an
// empty non-blocking pipe.  Output that cannot be written, or input that
// cannot be read, is a failure, said on standard error with status 1, a
// gone reader included; never a success, and never a program left waiting.
// Only a closed standard input is no fault: it is the end of input.

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "PipeChild.h"
#include "builtPrograms.h"
#include "dialogue.h"
#include "sameBytes.h"

namespace {

constexpr std::chrono::milliseconds limit{5000};

std::string lastLine(const std::string& text)
{
    if (text.empty() || text.back() != '\n')
        return text;
    std::size_t start = text.rfind('\n', text.size() - 2);
    return text.substr(start == std::string::npos ? 0 : start + 1);
}

std::string writeError(const Program& program, const std::string& reason)
{
    return program.name + ": cannot write standard output: " + reason + "\n";
}

void expectWriteError(const Program& program, const Outcome& got, const std::string& reason)
{
    EXPECT_FALSE(got.timedOut) << "it did not end in time";
    EXPECT_EQ(1, got.status);
    EXPECT_TRUE(sameBytes("last line on standard error", writeError(program, reason), lastLine(got.err)));
}

// The programs that have hung once: every later check of theirs would only
// cost its deadline again, and the first hang has been reported.
std::set<std::string>& hung()
{
    static std::set<std::string> names;
    return names;
}

// The chosen programs that have not hung so far.
std::vector<Built> answering()
{
    std::vector<Built> left;
    for (const Built& built : chosenPrograms())
        if (hung().count(built.row->name) == 0)
            left.push_back(built);
    return left;
}

// Whether the run ran out of time; a program that did is not run again.
bool hangs(const Built& built, const Outcome& got)
{
    if (got.timedOut)
        hung().insert(built.row->name);
    return got.timedOut;
}

const std::string& session(const Built& built)
{
    return built.row->sessions.front().answers;
}

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n') + 1);
}

// Each program given its representative session with standard output so.
void expectEveryWriteErrorWith(const PipeChild::Setup& setup, const std::string& reason)
{
    for (const Built& built : answering()) {
        SCOPED_TRACE(built.row->name);
        Outcome got = run(built.path, session(built), setup);
        expectWriteError(*built.row, got, reason);
        hangs(built, got);
    }
}

// A program may be started with SIGPIPE ignored or, as a shell leaves it,
// at its default; a reader that has gone is a write error either way.
struct Disposition {
    const char* name;
    PipeChild::Setup setup;
};

std::vector<Disposition> sigpipeDispositions()
{
    PipeChild::Setup ignored;
    ignored.sigpipeIgnored = true;
    return {{"SIGPIPE as the shell leaves it", PipeChild::Setup{}}, {"SIGPIPE ignored", ignored}};
}

}  // namespace

TEST(Faults, OutputOnAFullDisk)
{
    PipeChild::Setup full;
    full.outputFile = "/dev/full";
    expectEveryWriteErrorWith(full, "No space left on device");
}

// Past the limit the write fails with EFBIG; the signal the kernel sends
// with it must not end the program before it says so.  The limit is below
// any program's output: the first write is cut short, the next fails.
TEST(Faults, OutputPastTheFileSizeLimit)
{
    char path[] = "/tmp/faults-XXXXXX";
    int file = ::mkstemp(path);
    ASSERT_GE(file, 0);
    ::close(file);
    PipeChild::Setup limited;
    limited.outputFile = path;
    limited.fileSizeLimit = 4;
    expectEveryWriteErrorWith(limited, "File too large");
    ::unlink(path);
}

TEST(Faults, OutputClosed)
{
    PipeChild::Setup closed;
    closed.outputClosed = true;
    expectEveryWriteErrorWith(closed, "Bad file descriptor");
}

// A write that takes nothing, though asked for bytes, fails like any
// other: asking again could go on for ever.  strace makes the first write
// to standard output, here a file, return 0; the message comes on standard
// error all the same.  (The sanitizers write to descriptors of their own.)
TEST(Faults, AWriteThatTakesNothingIsAWriteError)
{
    if (::access("/usr/bin/strace", X_OK) != 0)
        GTEST_SKIP() << "strace is not installed";
    char folder[] = "/tmp/faults-XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(folder));
    for (const Built& built : answering()) {
        SCOPED_TRACE(built.row->name);
        std::string wrapper = std::string(folder) + "/" + built.row->name;
        std::string output = wrapper + ".out";
        {
            std::ofstream script(wrapper);
            script << "#!/bin/sh\nexec /usr/bin/strace -qq -o /dev/null -P '" << output
                   << "' -e trace=write -e inject=write:retval=0:when=1 '" << built.path << "' > '" << output << "'\n";
        }
        ASSERT_EQ(0, ::chmod(wrapper.c_str(), 0700));
        Outcome got = run(wrapper, session(built));
        expectWriteError(*built.row, got, "Input/output error");
        hangs(built, got);
        ::unlink(wrapper.c_str());
        ::unlink(output.c_str());
    }
    ::rmdir(folder);
}

// A closed standard input is the end of input: the same as none at all.
// What a program that reads nothing writes may differ from run to run (the
// addresses of addrwalk); it is compared only where input decides it.
TEST(Faults, InputClosedIsTheEndOfInput)
{
    for (const Built& built : answering()) {
        SCOPED_TRACE(built.row->name);
        PipeChild::Setup closed;
        closed.inputClosed = true;
        Outcome got = run(built.path, "", closed);
        Outcome none = run(built.path, "");
        EXPECT_FALSE(got.timedOut) << "it did not end in time";
        if (built.row->group != Group::silent) {
            EXPECT_TRUE(sameBytes("standard output", none.out, got.out));
        }
        EXPECT_TRUE(sameBytes("standard error", none.err, got.err));
        EXPECT_EQ(none.status, got.status);
        hangs(built, got);
        hangs(built, none);
    }
}

// Input that cannot be read is no end of input: the program says so and
// fails, whatever it would have done at the end.  Input stays open, so
// that an empty pipe stays empty rather than ending.
TEST(Faults, InputThatCannotBeRead)
{
    char folder[] = "/tmp/faults-XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(folder));
    struct Row {
        const char* name;
        PipeChild::Setup setup;
        const char* reason;
    };
    std::vector<Row> rows(3);
    rows[0] = {"open for writing only", {}, "Bad file descriptor"};
    rows[0].setup.inputWriteOnly = true;
    rows[1] = {"a folder", {}, "Is a directory"};
    rows[1].setup.inputFile = folder;
    rows[2] = {"an empty non-blocking pipe", {}, "Resource temporarily unavailable"};
    rows[2].setup.inputNonBlocking = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const Built& built : answering()) {
            if (built.row->group == Group::silent)
                continue;
            SCOPED_TRACE(built.row->name);
            PipeChild child(built.path, row.setup);
            child.awaitEnd(limit);
            const Outcome& got = child.outcome();
            EXPECT_FALSE(got.timedOut) << "it did not end in time";
            EXPECT_EQ(1, got.status);
            EXPECT_TRUE(sameBytes("last line on standard error",
                                  built.row->name + ": cannot read standard input: " + row.reason + "\n",
                                  lastLine(got.err)));
            hangs(built, got);
        }
    }
    ::rmdir(folder);
}

// The reader is gone before anything is written: the first write fails.
TEST(Faults, OutputToAPipeNobodyReads)
{
    for (const Built& built : answering()) {
        SCOPED_TRACE(built.row->name);
        for (const Disposition& sigpipe : sigpipeDispositions()) {
            SCOPED_TRACE(sigpipe.name);
            PipeChild::Setup unread = sigpipe.setup;
            unread.outputUnread = true;
            PipeChild child(built.path, unread);
            child.send(session(built));
            Outcome got = child.finish(limit);
            expectWriteError(*built.row, got, "Broken pipe");
            if (hangs(built, got))
                break;
        }
    }
}

// The reader stops after the first output; the program is then given its
// first line of answers and input stays open.  It writes, fails, and must
// end at once rather than wait for answers nobody will see the prompts of.
TEST(Faults, OutputToAPipeWhoseReaderStopsEarly)
{
    for (const Built& built : answering()) {
        SCOPED_TRACE(built.row->name);
        for (const Disposition& sigpipe : sigpipeDispositions()) {
            SCOPED_TRACE(sigpipe.name);
            PipeChild child(built.path, sigpipe.setup);
            // A program that waits for an answer with nothing written has
            // lost its prompt: said at once, not once a deadline has passed.
            if (built.row->group != Group::silent && child.waitForInput(limit) == PipeChild::State::waiting &&
                child.waitForOutput(1, std::chrono::milliseconds(0)).empty()) {
                ADD_FAILURE() << "it waits for input with nothing written";
                break;
            }
            child.waitForOutput(1, limit);
            child.stopReading();
            child.send(firstLine(session(built)));
            child.awaitEnd(limit);
            const Outcome& got = child.outcome();
            if (built.row->group == Group::silent) {
                // All it writes had been read by then.
                EXPECT_FALSE(got.timedOut);
                EXPECT_EQ(0, got.status);
            } else {
                expectWriteError(*built.row, got, "Broken pipe");
            }
            if (hangs(built, got))
                break;
        }
    }
}

// The test itself may be started without standard input, as CI starts it:
// a program must still get the input the test sends it.
TEST(Faults, ATestWithoutStandardInputStillFeedsItsProgram)
{
    for (const Built& built : answering()) {
        if (built.row->group == Group::silent)
            continue;
        SCOPED_TRACE(built.row->name);
        Outcome expected = run(built.path, session(built));
        int saved = ::dup(0);
        ASSERT_GE(saved, 0);
        ::close(0);
        Outcome got = run(built.path, session(built));
        ::dup2(saved, 0);
        ::close(saved);
        EXPECT_TRUE(sameBytes("standard output", expected.out, got.out));
        EXPECT_EQ(expected.status, got.status);
        EXPECT_FALSE(hangs(built, expected) || hangs(built, got)) << "it did not end in time";
    }
}
