// Each program of the table at a terminal, through dsdemos-transcript as a
// user runs it: its representative session recorded, and the recording
// checked against the program, piped and at a terminal.  And a program
// typed at, whose output goes to a file rather than the terminal.

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PipeChild.h"
#include "PtyChild.h"
#include "builtPrograms.h"
#include "sameBytes.h"

namespace {

Outcome transcriptCommand(const std::vector<std::string>& arguments)
{
    PipeChild::Setup setup;
    setup.arguments = arguments;
    return run(COMMAND_PATH, "", setup);
}

}  // namespace

TEST(PtyChild, ARecordedSessionChecksAgainstItsProgram)
{
    for (const Built& built : chosenPrograms()) {
        const std::string& name = built.row->name;
        SCOPED_TRACE(name);
        std::string answers = ::testing::TempDir() + name + ".answers";
        std::string session = ::testing::TempDir() + name + ".t";
        std::ofstream(answers, std::ios::binary) << built.row->sessions.front().answers;
        Outcome recorded = transcriptCommand({"record", built.path, answers});
        ASSERT_EQ(0, recorded.status) << recorded.err;
        std::ofstream(session, std::ios::binary) << recorded.out;
        Outcome checked = transcriptCommand({"check", session, built.path});
        EXPECT_EQ(0, checked.status) << checked.out << checked.err;
        EXPECT_EQ("", checked.out);
    }
}

namespace {

const Built* builtProgram(const std::string& name)
{
    for (const Built& built : chosenPrograms())
        if (built.row->name == name)
            return &built;
    return nullptr;
}

}  // namespace

// Typed at a terminal, but written to a file: the file holds what a pipe
// gets, not a byte more (no line end where input ends), and the screen
// shows only the echo.
TEST(PtyChild, EndOfInputAddsNothingToOutputThatIsNoTerminal)
{
    using std::chrono::milliseconds;
    struct Typed {
        std::string program;
        std::string answer;  // typed before Ctrl-D, at the program's next wait
    };
    for (const Typed& typed : std::vector<Typed>{{"namering", "7\n"}, {"slotput", "3\n"}}) {
        SCOPED_TRACE(typed.program);
        const Built* built = builtProgram(typed.program);
        if (built == nullptr)
            continue;
        PtyChild::Setup setup;
        setup.outputFile = ::testing::TempDir() + typed.program + ".out";
        PtyChild terminal(built->path, setup);
        ASSERT_TRUE(terminal.started());
        ASSERT_EQ(PtyChild::State::waiting, terminal.waitForInput(milliseconds(5000)));
        terminal.send(typed.answer);
        ASSERT_EQ(PtyChild::State::waiting, terminal.waitForInput(milliseconds(5000)));
        terminal.send("\x04");
        ASSERT_EQ(PtyChild::State::ended, terminal.awaitEnd(milliseconds(5000)));
        Outcome piped = run(built->path, typed.answer);
        // The echo, then standard error, which stays on the screen.
        std::string screen = typed.answer + piped.err;
        for (std::size_t at = screen.find('\n'); at != std::string::npos; at = screen.find('\n', at + 2))
            screen.replace(at, 1, "\r\n");
        EXPECT_TRUE(sameBytes("the screen", screen, terminal.screen()));
        std::ifstream file(setup.outputFile, std::ios::binary);
        std::string written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(sameBytes("the file", piped.out, written));
    }
}
