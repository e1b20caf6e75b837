// The transcript format read and written, and dsdemos-transcript run as a
// user runs it: record, check, and what check says of programs that differ
// from a transcript or misbehave.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "PipeChild.h"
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
    PipeChild::Setup setup;
    setup.arguments = arguments;
    PipeChild child(command, setup);
    child.send(input);
    return child.finish(std::chrono::seconds(30));
}

// A folder of this run's own, so that runs side by side (one a build
// preset) do not share files.
std::string scratch()
{
    static const std::string folder = [] {
        std::string path = ::testing::TempDir() + "transcript_test." + std::to_string(::getpid()) + "/";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::string saved(const std::string& name, const std::string& text)
{
    std::string path = scratch() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace

// record, then check the recording against the program and against three
// that each differ from it in one thing.  A line on standard error that the
// transcript lacks has its place on the screen.
TEST(Command, CheckNamesThePlaceWhereAProgramDiffers)
{
    Outcome recorded = transcriptCommand({"record", fixture("greeting_asTold")}, "Ann\nyes\n");
    ASSERT_EQ(0, recorded.status) << recorded.err;
    std::string session = saved("greeting.t", recorded.out);
    EXPECT_EQ("$ " + fixture("greeting_asTold") + "\nName: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n",
              recorded.out);

    struct Difference {
        std::string program;
        std::string first;  // the report's first line begins so
        std::string then;   // a later report's
    };
    const std::vector<Difference> differences = {
        {"greeting_asTold", "", ""},
        {"greeting_otherByte", session + ":3:11: piped, standard output: differs", session + ":3:11: at a terminal"},
        {"greeting_exitsWith3", session + ":6:1: piped, exit status: expected [exit 0], got [exit 3]", ""},
        // The warning alone on standard error: piped, that stream differs.
        {"greeting_warns", session + ":6:1: piped, standard error: more came than the transcript has",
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
        Outcome checked = transcriptCommand({"check", session, fixture("greeting_asTold")});
        EXPECT_EQ(1, checked.status);
        EXPECT_EQ(0u, checked.out.find(session + c.first)) << checked.out;
    }
}

// A changed answer shows only in the output after it: the report names it.
TEST(Command, ADifferenceAfterAChangedAnswerNamesTheAnswer)
{
    std::string session = saved("answer.t", "Name: `Bob\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n");
    Outcome checked = transcriptCommand({"check", session, fixture("greeting_asTold")});
    EXPECT_EQ(1, checked.status);
    EXPECT_EQ(0u, checked.out.find(session + ":2:8: piped, standard output: differs\n")) << checked.out;
    EXPECT_NE(std::string::npos, checked.out.find("  after the answer on line 1: \"Bob\\n\"\n")) << checked.out;
}

// A megabyte on one line is quoted around the place, not whole.
TEST(Command, AReportCutsALongLine)
{
    std::string session = saved("long.t", "Name: `Ann\nHello, " + std::string(1 << 20, 'x') + "\n[exit 0]\n");
    Outcome checked = transcriptCommand({"check", session, fixture("greeting_asTold")});
    EXPECT_EQ(1, checked.status);
    EXPECT_EQ(0u, checked.out.find(session + ":2:8: piped, standard output: differs")) << checked.out.substr(0, 500);
    EXPECT_LT(checked.out.size(), 4096u) << checked.out.substr(0, 500);
    EXPECT_NE(std::string::npos, checked.out.find("    2 | Hello, xxx")) << checked.out.substr(0, 2000);
}

// At a terminal the two streams share the screen: an error line in the
// wrong place shows there, though each stream on its own agrees.
TEST(Command, AtATerminalTheOrderOfTheStreamsCounts)
{
    std::string session =
        saved("order.t", "Name: `Ann\nHello, Ann!\nAgain? `yes\n! greeting: a warning\nBye\n[exit 0]\n");
    Outcome checked = transcriptCommand({"check", session, fixture("greeting_warns")});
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
        {"misbehaving_neverReads", "piped: the program did not end within 1 s of its input closing"},
        {"misbehaving_runsOn", "piped: the program did not end within 1 s of its input closing"},
        {"misbehaving_writesForever", "piped: the program wrote more than 4194304 bytes and was stopped"},
        {"misbehaving_keepsItsPrompt", "(the program waits for input before this is on the screen)"},
        {"misbehaving_aborts", "piped, exit status: expected [exit 0], got [signal SIGABRT]"},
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
    Outcome checked = transcriptCommand({"check", "--timeout", "1", session, fixture("misbehaving_readsPastEnd")});
    EXPECT_EQ(1, checked.status);
    EXPECT_EQ(0u, checked.out.find(session + ":4:1: at a terminal: the program reads on after the end of input"))
        << checked.out;
    Outcome recorded = transcriptCommand({"record", fixture("misbehaving_readsPastEnd")}, "Ann\n");
    EXPECT_EQ(1, recorded.status);
    EXPECT_NE(std::string::npos, recorded.err.find("reads on after the end of input")) << recorded.err;
}

TEST(Command, RecordReportsAProgramThatNeverWaits)
{
    for (const char* program : {"misbehaving_neverReads", "misbehaving_writesForever"}) {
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
        {"check", "--timeout", "0", malformed, fixture("greeting_asTold")},
        {"check", "--timeout", "x", malformed, fixture("greeting_asTold")},
        {"check", malformed, fixture("greeting_asTold")},
        {"check", scratch() + "no-such.t", fixture("greeting_asTold")},
        {"check", malformed, fixture("no-such-program")},
        {"record", "greeting_asTold"},  // a bare name that is not one of the suite's
        {"record", fixture("greeting_asTold"), scratch() + "no-such-answers"},
    };
    for (const auto& arguments : wrong) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        Outcome refusal = transcriptCommand(arguments);
        EXPECT_EQ(2, refusal.status) << refusal.out << refusal.err;
        EXPECT_EQ("", refusal.out);
        EXPECT_EQ(0u, refusal.err.find("dsdemos-transcript: ")) << refusal.err;
    }
    Outcome refused = transcriptCommand({"check", malformed, fixture("greeting_asTold")});
    EXPECT_EQ("dsdemos-transcript: " + malformed +
                  ":1:1: not a transcript: the last line is the status: [exit N], [signal NAME] or [waiting]\n",
              refused.err);
}

namespace {

// A folder of builds as a class hands them in: each student's copy of a
// fixture under the one name the sessions give, "greeting".
std::string classOf(const std::vector<std::pair<std::string, std::string>>& builds)
{
    std::string folder = scratch() + "class/";
    std::filesystem::remove_all(folder);
    for (const auto& [student, build] : builds) {
        std::filesystem::create_directories(folder + student);
        std::filesystem::copy_file(fixture(build), folder + student + "/greeting");
    }
    return folder;
}

std::string sessionsFolder()
{
    std::string folder = scratch() + "transcripts/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "more");
    std::ofstream(folder + "hello.t") << "$ greeting\nName: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n";
    std::ofstream(folder + "more/again.t") << "$ ./greeting\nName: `Cy\nHello, Cy!\nAgain? `no\nBye\n[exit 0]\n";
    std::ofstream(folder + "more/notes.txt") << "not a transcript\n";
    return folder;
}

// What Python's JUnit reader makes of the file: each suite and each case.
const char* const junitReader = R"(
import sys, xml.etree.ElementTree as tree
for suite in tree.parse(sys.argv[1]).getroot():
    print(suite.get('name'), suite.get('tests'), suite.get('failures'), suite.get('errors'))
    for case in suite:
        verdict = [part.tag + ': ' + part.get('message') for part in case] or ['passed']
        print(' ', case.get('name'), verdict[0])
)";

}  // namespace

// One call over a folder of builds: each build against every session that
// names its program, a summary, a JUnit file a reader accepts, and TAP.
TEST(Command, CheckTakesAClassOfBuildsAtOnce)
{
    std::string builds =
        classOf({{"ann", "greeting_asTold"}, {"bob", "greeting_otherByte"}, {"cy", "greeting_exitsWith3"}});
    std::string sessions = sessionsFolder();
    std::string report = scratch() + "report.xml";
    std::vector<std::string> arguments = {
        "check",   "-j",  "3", sessions, builds + "ann/greeting", builds + "bob/greeting", builds + "cy/greeting",
        "--junit", report};
    Outcome checked = transcriptCommand(arguments);
    EXPECT_EQ(1, checked.status) << checked.err;
    EXPECT_EQ(
        builds + "ann/greeting: 2 of 2 sessions passed\n" + builds + "bob/greeting: 0 of 2 sessions passed\n" + "  " +
            sessions + "hello.t:3:11: piped, standard output: differs\n" + "  " + sessions +
            "more/again.t:3:10: piped, standard output: differs\n" + builds + "cy/greeting: 0 of 2 sessions passed\n" +
            "  " + sessions + "hello.t:6:1: piped, exit status: expected [exit 0], got [exit 3]\n" + "  " + sessions +
            "more/again.t:6:1: piped, exit status: expected [exit 0], got [exit 3]\n" + "all: 2 of 6 checks passed\n",
        checked.out);

    PipeChild::Setup setup;
    setup.arguments = {"-c", junitReader, report};
    Outcome read = run(PYTHON, "", setup);
    EXPECT_EQ(0, read.status) << read.err;
    EXPECT_EQ(builds + "ann/greeting 2 0 0\n" + "  " + sessions + "hello.t passed\n" + "  " + sessions +
                  "more/again.t passed\n" + builds + "bob/greeting 2 2 0\n" + "  " + sessions +
                  "hello.t failure: " + sessions + "hello.t:3:11: piped, standard output: differs\n" + "  " + sessions +
                  "more/again.t failure: " + sessions + "more/again.t:3:10: piped, standard output: differs\n" +
                  builds + "cy/greeting 2 2 0\n" + "  " + sessions + "hello.t failure: " + sessions +
                  "hello.t:6:1: piped, exit status: expected [exit 0], got [exit 3]\n" + "  " + sessions +
                  "more/again.t failure: " + sessions +
                  "more/again.t:6:1: piped, exit status: expected [exit 0], got [exit 3]\n",
              read.out);

    arguments.resize(arguments.size() - 2);
    arguments.push_back("--tap");
    Outcome tap = transcriptCommand(arguments);
    EXPECT_EQ(1, tap.status);
    EXPECT_EQ(0u, tap.out.find("TAP version 13\n1..6\nok 1 - " + builds + "ann/greeting " + sessions + "hello.t\n"))
        << tap.out;
    EXPECT_NE(std::string::npos, tap.out.find("\nnot ok 3 - " + builds + "bob/greeting " + sessions + "hello.t\n# " +
                                              sessions + "hello.t:3:11: piped, standard output: differs\n"))
        << tap.out;
}

// A build that cannot run is an error of its own, exit status 2, and the
// XML stays XML whatever the names hold.
TEST(Command, ABuildThatCannotRunIsAnError)
{
    std::string builds = classOf({{"ann", "greeting_asTold"}});
    std::filesystem::create_directories(builds + "d<&\"'>");
    std::ofstream(builds + "d<&\"'>/greeting") << "#!/no/such/interpreter\n";
    std::filesystem::permissions(builds + "d<&\"'>/greeting", std::filesystem::perms::owner_all);
    std::string report = scratch() + "errors.xml";
    Outcome checked = transcriptCommand({"check", sessionsFolder() + "hello.t", builds + "ann/greeting",
                                         builds + "d<&\"'>/greeting", "--junit", report});
    EXPECT_EQ(2, checked.status) << checked.out << checked.err;
    EXPECT_NE(std::string::npos, checked.out.find("d<&\"'>/greeting: 0 of 1 session passed\n  cannot run " + builds +
                                                  "d<&\"'>/greeting: its interpreter is missing\n"))
        << checked.out;
    PipeChild::Setup setup;
    setup.arguments = {"-c", junitReader, report};
    Outcome read = run(PYTHON, "", setup);
    EXPECT_EQ(0, read.status) << read.err;
    EXPECT_NE(std::string::npos, read.out.find("d<&\"'>/greeting 1 0 1\n")) << read.out;
}

// update records each transcript again from its answers and writes it
// back; a second update finds nothing to change.
TEST(Command, UpdateBringsATranscriptBackToItsProgram)
{
    std::string session = saved("update.t", "$ " + fixture("greeting_asTold") +
                                                "\nName: `Ann\nHullo, Ann!\nAgain? `yes\nBye\n[exit 0]\n");
    Outcome updated = transcriptCommand({"update", session});
    EXPECT_EQ(0, updated.status) << updated.err;
    EXPECT_EQ("--- " + session + "\n+++ " + session + " (recorded again)\n@@ -1,6 +1,6 @@\n $ " +
                  fixture("greeting_asTold") +
                  "\n Name: `Ann\n-Hullo, Ann!\n+Hello, Ann!\n Again? `yes\n Bye\n [exit 0]\n",
              updated.out);
    std::ifstream in(session);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ("$ " + fixture("greeting_asTold") + "\nName: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n", text);
    EXPECT_EQ(0, transcriptCommand({"check", session, fixture("greeting_asTold")}).status);

    Outcome again = transcriptCommand({"update", session, "--program", fixture("greeting_asTold")});
    EXPECT_EQ(0, again.status);
    EXPECT_EQ("", again.out);
}

// Answers no terminal types (a CR, a last one with no line end) given all
// at once: each stands first, then both streams in the order one pipe for
// both had them.  The transcript replays piped only, where it agrees, and
// update records it piped again.
TEST(Command, APipedSessionIsRecordedAndReplayedThroughPipes)
{
    const std::string program = fixture("greeting_warns");
    const std::string expected = "$ " + program +
                                 "\n[piped]\n`Ann\\r\n`yes^DName: Hello, Ann\\r!\n! greeting: a warning\n"
                                 "Again? Bye\n[exit 0]\n";
    Outcome recorded = transcriptCommand({"record", "--piped", program}, "Ann\r\nyes");
    EXPECT_EQ(0, recorded.status) << recorded.err;
    EXPECT_EQ(expected, recorded.out);

    std::string session = saved("piped.t", expected);
    Outcome checked = transcriptCommand({"check", session, program});
    EXPECT_EQ(0, checked.status) << checked.out;
    EXPECT_NE(0, transcriptCommand({"check", session, fixture("greeting_otherByte")}).status);

    std::ofstream(session, std::ios::binary) << std::string(expected).replace(expected.find("Hello"), 5, "Hullo");
    Outcome updated = transcriptCommand({"update", session});
    EXPECT_EQ(0, updated.status) << updated.err;
    EXPECT_NE(std::string::npos, updated.out.find("+`yes^DName: Hello, Ann\\r!")) << updated.out;
    std::ifstream in(session, std::ios::binary);
    EXPECT_EQ(expected, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

TEST(Command, HelpForEachCommand)
{
    for (const std::vector<std::string>& asked :
         {std::vector<std::string>{"--help"}, {"help"}, {"help", "check"}, {"check", "--help"}, {"help", "update"}}) {
        SCOPED_TRACE(::testing::PrintToString(asked));
        Outcome help = transcriptCommand(asked);
        EXPECT_EQ(0, help.status);
        EXPECT_EQ(0u, help.out.find("usage: dsdemos-transcript " +
                                    (asked.size() == 2 ? asked[asked[0] == "help"] : "record")))
            << help.out;
        EXPECT_EQ("", help.err);
    }
    EXPECT_EQ(2, transcriptCommand({"help", "play"}).status);
}

// A name of the suite's that is found nowhere says where it was looked for.
TEST(Command, AProgramNotFoundSaysWhereItWasLookedFor)
{
    std::string alone = scratch() + "alone/";
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(command, alone + "dsdemos-transcript",
                               std::filesystem::copy_options::overwrite_existing);
    // PATH is left as it was found, unset too.
    const char* found = std::getenv("PATH");
    bool hadPath = found != nullptr;
    std::string path = hadPath ? found : "";
    ::setenv("PATH", "/nonexistent/bin:/nonexistent/usr/bin", 1);
    PipeChild::Setup setup;
    setup.arguments = {"record", "pilefixed"};
    Outcome missed = run(alone + "dsdemos-transcript", "", setup);
    if (hadPath)
        ::setenv("PATH", path.c_str(), 1);
    else
        ::unsetenv("PATH");
    EXPECT_EQ(2, missed.status);
    EXPECT_EQ("dsdemos-transcript: cannot run pilefixed: not found; looked in:\n  " +
                  alone.substr(0, alone.size() - 1) + "\n  /nonexistent/bin\n  /nonexistent/usr/bin\n",
              missed.err);
}

namespace {

// Processes still running whose environment holds the mark.
int processesMarked(const std::string& mark)
{
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream environment(entry.path() / "environ", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(environment)), std::istreambuf_iterator<char>());
        found += text.find(mark) != std::string::npos ? 1 : 0;
    }
    return found;
}

}  // namespace

// A program that forks twenty children, or starts a daemon that leaves its
// session, exits at once: check and record say so, and leave none behind.
TEST(Command, NothingAProgramForksOutlivesCheckOrRecord)
{
    std::string mark = "DSDEMOS_LEFTOVER_MARK=" + std::to_string(::getpid());
    ::setenv("DSDEMOS_LEFTOVER_MARK", mark.substr(mark.find('=') + 1).c_str(), 1);
    std::string session = saved("forks.t", "Name: `Ann\nHello, Ann!\n[exit 0]\n");
    for (const char* program : {"misbehaving_leavesChildren", "misbehaving_leavesADaemon"}) {
        SCOPED_TRACE(program);
        Outcome checked = transcriptCommand({"check", "--timeout", "2", session, fixture(program)});
        EXPECT_EQ(0, checked.status) << checked.out << checked.err;
        EXPECT_EQ(0, processesMarked(mark));
        Outcome recorded = transcriptCommand({"record", "--timeout", "2", fixture(program)}, "Ann\n");
        EXPECT_EQ(0, recorded.status) << recorded.err;
        EXPECT_EQ("$ " + fixture(program) + "\nName: `Ann\nHello, Ann!\n[exit 0]\n", recorded.out);
        EXPECT_EQ(0, processesMarked(mark));
    }
    ::unsetenv("DSDEMOS_LEFTOVER_MARK");
}

// What exec refuses is no session: exit status 2, and why.
TEST(Command, AProgramThatCannotRunIsRefused)
{
    std::string folder = scratch() + "folder-program";
    std::filesystem::create_directories(folder);
    std::string script = saved("no-interpreter", "#!/no/such/interpreter\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    std::string session = saved("refused.t", "Name: `Ann\nHello, Ann!\n[exit 0]\n");
    std::string waiting = saved("waiting.t", "Name: \\c\n[waiting]\n");
    struct Refusal {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Refusal> refusals = {
        {{"record", folder}, "cannot run " + folder + ": it is a directory"},
        {{"record", script}, "cannot run " + script + ": its interpreter is missing"},
        {{"check", session, script}, "cannot run " + script + ": its interpreter is missing"},
        {{"record", fixture("greeting_asTold"), folder}, "cannot read " + folder + ": it is a directory"},
        {{"check", folder, fixture("greeting_asTold")}, "no transcript (.t) in " + folder},
        {{"check", "--timeout", "0.0001", session, fixture("greeting_asTold")},
         "--timeout takes a number of seconds from 0.001 to 3600"},
        {{"update", waiting, "--program", fixture("greeting_asTold")},
         waiting + ": update records no session saved while the program waited ([waiting]) or ended with Ctrl-C (^C)"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(::testing::PrintToString(refusal.arguments));
        Outcome refused = transcriptCommand(refusal.arguments);
        EXPECT_EQ(2, refused.status);
        EXPECT_EQ("", refused.out);
        EXPECT_EQ(0u, refused.err.find("dsdemos-transcript: " + refusal.message + "\n")) << refused.err;
    }
}

// A session saved while the program waited checks where the program waits
// there, and is refused where it has ended; one that ends in Ctrl-C checks
// where the interrupt ends the program, piped and at a terminal alike.
TEST(Command, ASessionSavedMidWayOrEndedByCtrlCReplays)
{
    struct Case {
        std::string text;
        std::string first;  // the report begins so; "" where the program agrees
    };
    const std::vector<Case> cases = {
        {"Name: `Ann\nHello, Ann!\nAgain? \\c\n[waiting]\n", ""},
        {"Name: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[waiting]\n",
         ":5:1: piped: the program ended, [exit 0], where the transcript has it waiting"},
        {"Name: `Ann\nHello, Ann!\nAgain? `ye^C\n[signal SIGINT]\n", ""},
        {"Name: `^C\n[signal SIGINT]\n", ""},
        {"Name: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[signal SIGINT]\n",
         ":5:1: piped, exit status: expected [signal SIGINT], got [exit 0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string session = saved("mid-way.t", c.text);
        Outcome checked = transcriptCommand({"check", "--timeout", "2", session, fixture("greeting_asTold")});
        EXPECT_EQ(c.first.empty() ? 0 : 1, checked.status) << checked.out << checked.err;
        EXPECT_EQ(0u, checked.out.find(c.first.empty() ? "" : session + c.first)) << checked.out;
    }
}

// Saved while the program waits after more output than a pipe holds: the
// replay goes on taking that output while it looks for the wait, so the
// program can write it all and come to wait.
TEST(Command, ASessionSavedWhileWaitingAfterMoreOutputThanAPipeHoldsReplays)
{
    std::string text = "Name: `Ann\n";
    for (int i = 0; i < 8000; ++i)
        text += "Hello, Ann!\n";
    text += "Again? \\c\n[waiting]\n";
    std::string session = saved("long-wait.t", text);
    Outcome checked = transcriptCommand({"check", "--timeout", "2", session, fixture("greeting_overAPipe")});
    EXPECT_EQ(0, checked.status) << checked.out << checked.err;
}

// record marks each address it sees; any address matches a marked one, and
// only the same address matches one written plainly, as it always did.
TEST(Command, AMarkedAddressMatchesAnyAddress)
{
    Outcome recorded = transcriptCommand({"record", fixture("greeting_showsAddress")}, "Ann\nyes\n");
    ASSERT_EQ(0, recorded.status) << recorded.err;
    std::size_t at = recorded.out.find("Kept at \\{0x");
    ASSERT_NE(std::string::npos, at) << recorded.out;
    std::size_t end = recorded.out.find("\\}\n", at);
    ASSERT_NE(std::string::npos, end) << recorded.out;
    std::string elsewhere = recorded.out.substr(0, at) + "Kept at \\{0x10\\}" + recorded.out.substr(end + 2);
    std::string plain = recorded.out.substr(0, at) + "Kept at 0x10" + recorded.out.substr(end + 2);
    EXPECT_EQ(0,
              transcriptCommand({"check", saved("marked.t", recorded.out), fixture("greeting_showsAddress")}).status);
    EXPECT_EQ(0,
              transcriptCommand({"check", saved("elsewhere.t", elsewhere), fixture("greeting_showsAddress")}).status);
    Outcome literal = transcriptCommand({"check", saved("plain.t", plain), fixture("greeting_showsAddress")});
    EXPECT_EQ(1, literal.status);
    EXPECT_NE(std::string::npos, literal.out.find(":4:11: piped, standard output: differs")) << literal.out;
}

// Answers a terminal would act on or echo otherwise are recorded piped,
// and the recording replays.
TEST(Command, ARecordingOfAnswersNoTerminalTypesReplays)
{
    const std::string program = fixture("greeting_asTold");
    const std::vector<std::string> hostile = {std::string("A\0n\n", 4),
                                              "A\x01n\n",
                                              "A\x04n\n",
                                              "A\x1b[31mn\n",
                                              "A\x7fn\n",
                                              "A\x1an\n",
                                              "A\x1cn\n",
                                              "A\x15n\n",
                                              "Ann\r\n",
                                              std::string(5000, 'A') + "\n"};
    for (const std::string& name : hostile) {
        SCOPED_TRACE(name.substr(0, 20));
        Outcome recorded = transcriptCommand({"record", program}, name + "yes\n");
        ASSERT_EQ(0, recorded.status) << recorded.err;
        EXPECT_EQ(0u, recorded.out.find("$ " + program + "\n[piped]\n")) << recorded.out;
        Outcome checked = transcriptCommand({"check", saved("hostile.t", recorded.out), program});
        EXPECT_EQ(0, checked.status) << checked.out << checked.err;
    }
    Outcome plain = transcriptCommand({"record", program}, "Ann\nyes\n");
    EXPECT_EQ("$ " + program + "\nName: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n", plain.out);
}
