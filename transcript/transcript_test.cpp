// The transcript format read and written, and dsdemos-transcript run as a
// user runs it: record, check, and what check says of programs that differ
// from a transcript or misbehave.

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Child.h"
#include "Transcript.h"

namespace {

const std::string command = COMMAND_PATH;
const std::string fixtures = FIXTURES;

std::string fixture(const std::string& name)
{
    return fixtures + "/" + name;
}

Outcome transcriptCommand(const std::vector<std::string>& arguments, const std::string& input = "")
{
    Child::Setup setup;
    setup.arguments = arguments;
    Child child(command, setup);
    child.send(input);
    return child.finish(std::chrono::seconds(30));
}

std::string saved(const std::string& name, const std::string& text)
{
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Where the piped replay's bytes come from, for each kind of line.
struct Reading {
    std::string name;
    std::string text;
    std::string input;
    std::string out;
    std::string err;
    Ending ending;
};

}  // namespace

TEST(Transcript, ReadsEachKindOfLineAndWritesItBack)
{
    const std::vector<Reading> readings = {
        {"answers and their prompts", "$ greeting\nName: `Ann\nHello, Ann!\n[exit 0]\n", "Ann\n",
         "Name: Hello, Ann!\n", "", {0, 0}},
        {"an error line, one with no line end, and a signal", "Name: `x\n! no\n! half\\c\n[signal SIGABRT]\n",
         "x\n", "Name: ", "no\nhalf", {134, 6}},
        {"the end of input, with the terminal's line end after it", "Name: `^D\nBye\n[exit 1]\n", "",
         "Name: Bye\n", "", {1, 0}},
        {"an answer with no line end, then output on the same line", "N: `42^DEND\\c\n[exit 0]\n", "42",
         "N: END", "", {0, 0}},
        {"escapes in output and answers", "\\! $ [ \\\\ \\` \\r\\x01\t`\\^D \\` \\x7f\n[exit 0]\n",
         "^D ` \x7f\n", "! $ [ \\ ` \r\x01\t", "", {0, 0}},
        {"output that never ends its line", "The result= 20\\c\n[exit 255]\n", "", "The result= 20", "",
         {255, 0}},
        {"a line end of the program's own right after the end of input", "Name: `^D\\c\n\nBye\n[exit 0]\n", "",
         "Name: \nBye\n", "", {0, 0}},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.name);
        Transcript transcript = Transcript::parse(reading.text);
        EXPECT_EQ(reading.text, transcript.write());
        EXPECT_EQ(reading.input, transcript.input());
        std::string out;
        std::string err;
        for (const Step& step : transcript.steps) {
            if (step.kind == Step::Kind::output && !step.terminalOnly)
                out += step.text;
            if (step.kind == Step::Kind::error)
                err += step.text;
        }
        EXPECT_EQ(reading.out, out);
        EXPECT_EQ(reading.err, err);
        EXPECT_EQ(reading.ending, transcript.ending);
    }
}

TEST(Transcript, AMalformedTranscriptIsRefusedAtItsPlace)
{
    struct Refusal {
        std::string text;
        int line;
        int column;
    };
    const std::vector<Refusal> refusals = {
        {"", 1, 1},
        {"Name: `Ann\n", 1, 1},                 // no status line
        {"Name:\n[exit 0]", 2, 9},              // no line end at the end
        {"Name:\n[exit 256]\n", 2, 1},
        {"Name:\n[exit 00]\n", 2, 1},          // one way to write a status
        {"[signal SIGNONE]\n", 1, 1},
        {"a\\qb\n[exit 0]\n", 1, 2},            // unknown escape
        {"a\\xZ0\n[exit 0]\n", 1, 2},
        {"a\\cb\n[exit 0]\n", 1, 2},            // \c not at the end
        {"a `b\\c\n[exit 0]\n", 1, 5},          // an answer with no Enter and no ^D
        {"a\x01\n[exit 0]\n", 1, 2},            // a raw control byte
        {"x\n$ late\n[exit 0]\n", 2, 1},        // $ after the first line
        {"[exit 0]\n[exit 0]\n", 1, 1},         // status before the last line
        {"!x\n[exit 0]\n", 1, 1},
        {"! a ` b\n[exit 0]\n", 1, 5},          // a backtick on an error line
        {"`^D\nx `y\n[exit 0]\n", 2, 3},        // typed after the end of input
        {"`a^D `b\n[exit 0]\n", 1, 6},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.text);
        try {
            Transcript::parse(refusal.text);
            ADD_FAILURE() << "read as a transcript";
        } catch (const Transcript::Malformed& malformed) {
            EXPECT_EQ(refusal.line, malformed.place.line) << malformed.what();
            EXPECT_EQ(refusal.column, malformed.place.column) << malformed.what();
        }
    }
}

TEST(Transcript, WrittenFromARecordingItReadsBack)
{
    Transcript recorded;
    recorded.addOutput("Enter: ");
    recorded.addTyped("1\n");
    recorded.addError("oops\n");
    recorded.addOutput("! at the start\nEnter: ");
    recorded.addTyped("7");
    recorded.addEndOfInput();
    recorded.addOutput("\nEND");
    recorded.ending = {0, 0};
    std::string text = recorded.write();
    EXPECT_EQ("Enter: `1\n! oops\n\\! at the start\nEnter: `7^D\nEND\\c\n[exit 0]\n", text);
    EXPECT_EQ(text, Transcript::parse(text).write());
}

// record, then check the recording against the program and against three
// that each differ from it in one thing.  A line on standard error that the
// transcript lacks has its place on the screen.
TEST(Command, CheckNamesThePlaceWhereAProgramDiffers)
{
    Outcome recorded = transcriptCommand({"record", fixture("greeting_0")}, "Ann\nyes\n");
    ASSERT_EQ(0, recorded.status) << recorded.err;
    std::string session = saved("greeting.t", recorded.out);
    EXPECT_EQ("$ " + fixture("greeting_0") + "\nName: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n", recorded.out);

    struct Difference {
        std::string program;
        std::string first;  // the report's first line begins so
        std::string then;   // a later report's
    };
    const std::vector<Difference> differences = {
        {"greeting_0", "", ""},
        {"greeting_1", session + ":3:11: piped, standard output: differs", session + ":3:11: at a terminal"},
        {"greeting_2", session + ":6:1: piped, exit status: expected [exit 0], got [exit 3]", ""},
        // The warning alone on standard error: piped, that stream differs.
        {"greeting_3", session + ":6:1: piped, standard error: more came than the transcript has",
         session + ":4:1: at a terminal, the screen: differs"},
    };
    for (const Difference& difference : differences) {
        SCOPED_TRACE(difference.program);
        Outcome checked = transcriptCommand({"check", session, fixture(difference.program)});
        EXPECT_EQ(difference.first.empty() ? 0 : 1, checked.status) << checked.out << checked.err;
        EXPECT_EQ(0u, checked.out.find(difference.first)) << checked.out;
        EXPECT_NE(std::string::npos, checked.out.find(difference.then)) << checked.out;
        EXPECT_EQ("", checked.err);
    }
}

// Piped, each stream is compared on its own; the difference that stands
// first in the transcript is the one reported first, whichever stream.
TEST(Command, OfTwoDifferencesTheEarlierIsReportedFirst)
{
    struct Case {
        std::string text;
        std::string first;
    };
    const std::vector<Case> cases = {
        {"Name: `Ann\n! greeting: no\nHello, Ann!\nAgain? `yes\nByx\n[exit 0]\n",
         ":2:3: piped, standard error: less came than the transcript has"},
        {"Name: `Ann\nHello, Ann?\nAgain? `yes\nBye\n! late\n[exit 0]\n", ":2:11: piped, standard output: differs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string session = saved("two.t", c.text);
        Outcome checked = transcriptCommand({"check", session, fixture("greeting_0")});
        EXPECT_EQ(1, checked.status);
        EXPECT_EQ(0u, checked.out.find(session + c.first)) << checked.out;
    }
}

// A changed answer shows only in the output after it: the report names it.
TEST(Command, ADifferenceAfterAChangedAnswerNamesTheAnswer)
{
    std::string session = saved("answer.t", "Name: `Bob\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n");
    Outcome checked = transcriptCommand({"check", session, fixture("greeting_0")});
    EXPECT_EQ(1, checked.status);
    EXPECT_EQ(0u, checked.out.find(session + ":2:8: piped, standard output: differs\n")) << checked.out;
    EXPECT_NE(std::string::npos, checked.out.find("  after the answer on line 1: \"Bob\\n\"\n")) << checked.out;
}

// A megabyte on one line is quoted around the place, not whole.
TEST(Command, AReportCutsALongLine)
{
    std::string session = saved("long.t", "Name: `Ann\nHello, " + std::string(1 << 20, 'x') + "\n[exit 0]\n");
    Outcome checked = transcriptCommand({"check", session, fixture("greeting_0")});
    EXPECT_EQ(1, checked.status);
    EXPECT_EQ(0u, checked.out.find(session + ":2:8: piped, standard output: differs")) << checked.out.substr(0, 500);
    EXPECT_LT(checked.out.size(), 4096u) << checked.out.substr(0, 500);
    EXPECT_NE(std::string::npos, checked.out.find("    2 | Hello, xxx")) << checked.out.substr(0, 2000);
}

// At a terminal the two streams share the screen: an error line in the
// wrong place shows there, though each stream on its own agrees.
TEST(Command, AtATerminalTheOrderOfTheStreamsCounts)
{
    std::string session = saved("order.t", "Name: `Ann\nHello, Ann!\nAgain? `yes\n! greeting: a warning\nBye\n[exit 0]\n");
    Outcome checked = transcriptCommand({"check", session, fixture("greeting_3")});
    EXPECT_EQ(1, checked.status);
    EXPECT_EQ(0u, checked.out.find(session + ":3:1: at a terminal, the screen: differs")) << checked.out;
}

// Each misbehaving program is reported within the time limit, with what it
// did wrong.
TEST(Command, AMisbehavingProgramIsReportedInTime)
{
    std::string session = saved("misbehaving.t", "Name: `Ann\nHello, Ann!\n[exit 0]\n");
    struct Fault {
        std::string program;
        std::string message;
    };
    const std::vector<Fault> faults = {
        {"misbehaving_1", "piped: the program did not end within 1 s of its input closing"},
        {"misbehaving_2", "piped: the program did not end within 1 s of its input closing"},
        {"misbehaving_3", "piped: the program wrote more than 4194304 bytes and was stopped"},
        {"misbehaving_4", "(the program waits for input before this is on the screen)"},
        {"misbehaving_5", "piped, exit status: expected [exit 0], got [signal SIGABRT]"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.program);
        auto start = std::chrono::steady_clock::now();
        Outcome checked = transcriptCommand({"check", "--timeout", "1", session, fixture(fault.program)});
        auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(1, checked.status) << checked.out << checked.err;
        EXPECT_NE(std::string::npos, checked.out.find(fault.message)) << checked.out;
        EXPECT_LT(took, std::chrono::seconds(4));
    }
}

// A terminal reports the end of input once: a program that reads on waits
// for a second Ctrl-D that a pipe would not need.
TEST(Command, AtATerminalOneEndOfInputEndsTheInput)
{
    std::string session = saved("reads-on.t", "Name: `Ann\nHello, Ann!\nName: `^D\\c\n[exit 0]\n");
    Outcome checked = transcriptCommand({"check", "--timeout", "1", session, fixture("misbehaving_6")});
    EXPECT_EQ(1, checked.status);
    EXPECT_EQ(0u, checked.out.find(session + ":4:1: at a terminal: the program reads on after the end of input"))
        << checked.out;
    Outcome recorded = transcriptCommand({"record", fixture("misbehaving_6")}, "Ann\n");
    EXPECT_EQ(1, recorded.status);
    EXPECT_NE(std::string::npos, recorded.err.find("reads on after the end of input")) << recorded.err;
}

TEST(Command, RecordReportsAProgramThatNeverWaits)
{
    for (const char* program : {"misbehaving_1", "misbehaving_3"}) {
        SCOPED_TRACE(program);
        Outcome recorded = transcriptCommand({"record", "--timeout", "1", fixture(program)}, "Ann\n");
        EXPECT_EQ(1, recorded.status);
        EXPECT_EQ("", recorded.out);
        EXPECT_NE(std::string::npos, recorded.err.find("dsdemos-transcript: " + fixture(program) + ": the program"))
            << recorded.err;
    }
}

TEST(Command, UsageAndUnreadableOrMalformedTranscriptsGiveTwo)
{
    std::string malformed = saved("malformed.t", "Name: `Ann\n");
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"play"},
        {"record"},
        {"check", malformed},
        {"check", "--timeout", "0", malformed, fixture("greeting_0")},
        {"check", "--timeout", "x", malformed, fixture("greeting_0")},
        {"check", malformed, fixture("greeting_0")},
        {"check", ::testing::TempDir() + "no-such.t", fixture("greeting_0")},
        {"check", malformed, fixture("no-such-program")},
        {"record", "greeting_0"},  // a bare name that is not one of the suite's
        {"record", fixture("greeting_0"), ::testing::TempDir() + "no-such-answers"},
    };
    for (const auto& arguments : wrong) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        Outcome refusal = transcriptCommand(arguments);
        EXPECT_EQ(2, refusal.status) << refusal.out << refusal.err;
        EXPECT_EQ("", refusal.out);
        EXPECT_EQ(0u, refusal.err.find("dsdemos-transcript: ")) << refusal.err;
    }
    Outcome refused = transcriptCommand({"check", malformed, fixture("greeting_0")});
    EXPECT_EQ("dsdemos-transcript: " + malformed + ":1:1: not a transcript: the last line is the status: [exit N] or [signal NAME]\n",
              refused.err);
}
