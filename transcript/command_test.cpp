// The transcript format read and written, and dsdemos-transcript run as a
// user runs it: record, check, and what check says of programs that differ
// from a transcript or misbehave.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "LiveTranscript.h"
#include "PipeChild.h"
#include "PtyChild.h"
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

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
        std::string then;   // a later report's: the terminal's, only where it differs elsewhere
    };
    const std::vector<Difference> differences = {
        {"greeting_asTold", "", ""},
        {"greeting_otherByte", session + ":3:11: piped, standard output: differs", ""},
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
        EXPECT_EQ(difference.then.empty(), checked.out.find("at a terminal") == std::string::npos) << checked.out;
        EXPECT_EQ("", checked.err);
    }
}

// A report shows how the program ended and what it wrote on standard
// error along with the difference, as a test runner does; the screen's
// line ends show as the \n they are.
TEST(Command, AReportShowsTheEndingAndStandardError)
{
    struct Case {
        std::string text;
        std::string program;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"Name: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n",
         "misbehaving_aborts",
         {":3:1: piped, standard output: less came than the transcript has\n",
          "\n  ended:    [signal SIGABRT] (the transcript has [exit 0])\n"}},
        {"Name: `Ann\nHullo, Ann!\nAgain? `yes\n! greeting: a warning\nBye\n[exit 0]\n",
         "greeting_warns",
         {":2:2: piped, standard output: differs\n", "\n  ended:    [exit 0]\n",
          "\n  standard error: \"greeting: a warning\\n\"\n"}},
        {"Name: `Ann\nHello, Ann!\nAgain? `yes\n! greeting: a warning\nBye\n[exit 0]\n",
         "greeting_warns",
         {":3:1: at a terminal, the screen: differs\n", "  got:      \"Name: Ann\\nHello, Ann!\\ngreeting: a warning"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string session = saved("shown.t", c.text);
        Outcome checked = transcriptCommand({"check", "--timeout", "2", session, fixture(c.program)});
        EXPECT_EQ(1, checked.status) << checked.err;
        EXPECT_EQ(0u, checked.out.find(session + c.shown[0])) << checked.out;
        for (const std::string& part : c.shown)
            EXPECT_NE(std::string::npos, checked.out.find(part)) << part << "\n" << checked.out;
        EXPECT_EQ(std::string::npos, checked.out.find("\\r\\n")) << checked.out;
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
root = tree.parse(sys.argv[1]).getroot()
print('all', root.get('tests'), root.get('failures'), root.get('errors'))
for suite in root:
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
    EXPECT_EQ("all 6 4 0\n" + builds + "ann/greeting 2 0 0\n" + "  " + sessions + "hello.t passed\n" + "  " + sessions +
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
    std::string hello = sessionsFolder() + "hello.t";
    Outcome checked =
        transcriptCommand({"check", hello, builds + "ann/greeting", builds + "d<&\"'>/greeting", "--junit", report});
    EXPECT_EQ(2, checked.status) << checked.out << checked.err;
    EXPECT_NE(std::string::npos,
              checked.out.find("d<&\"'>/greeting: 0 of 1 session passed\n  " + hello + ": cannot run " + builds +
                               "d<&\"'>/greeting: its interpreter is missing\n"))
        << checked.out;
    PipeChild::Setup setup;
    setup.arguments = {"-c", junitReader, report};
    Outcome read = run(PYTHON, "", setup);
    EXPECT_EQ(0, read.status) << read.err;
    EXPECT_NE(std::string::npos, read.out.find("d<&\"'>/greeting 1 0 1\n")) << read.out;
    EXPECT_EQ(0u, read.out.find("all 2 0 1\n")) << read.out;
}

// Nothing handed in vanishes: a build that is not executable, one that is
// a folder or is missing, a transcript saved with CR LF or a byte order
// mark, one that is not there: each is an error of its own in TAP and
// JUnit, and the rest of the class is still checked.
TEST(Command, NoSubmissionVanishesAndTheRestStillRun)
{
    std::string builds = classOf({{"ann", "greeting_asTold"}, {"bob", "greeting_asTold"}});
    std::filesystem::permissions(builds + "bob/greeting", std::filesystem::perms::owner_read);
    std::filesystem::create_directories(builds + "cy/greeting");
    std::string sessions = sessionsFolder();
    std::string crlf = saved("crlf.t", "$ greeting\r\nName: `Ann\r\nHello, Ann!\r\n[exit 0]\r\n");
    std::string bom = saved("bom.t", "\xEF\xBB\xBF$ greeting\nName: `Ann\nHello, Ann!\n[exit 0]\n");
    std::string missing = scratch() + "missing.t";
    std::string report = scratch() + "vanish.xml";
    Outcome checked =
        transcriptCommand({"check", "--tap", "--junit", report, sessions, crlf, bom, missing, builds + "ann/greeting",
                           builds + "bob/greeting", builds + "cy/greeting", builds + "dan/greeting"});
    EXPECT_EQ(2, checked.status) << checked.err;
    EXPECT_EQ(0u, checked.out.find("TAP version 13\n1..11\n")) << checked.out;
    const std::vector<std::string> notOk = {
        builds + "ann/greeting " + crlf,
        builds + "ann/greeting " + bom,
        builds + "bob/greeting " + sessions + "hello.t",
        builds + "bob/greeting " + crlf,
        builds + "cy/greeting",
        builds + "dan/greeting",
        missing,
    };
    for (const std::string& name : notOk)
        EXPECT_NE(std::string::npos, checked.out.find(" - " + name)) << name << "\n" << checked.out;
    EXPECT_NE(std::string::npos, checked.out.find("ok 1 - " + builds + "ann/greeting " + sessions + "hello.t\n"));
    std::size_t failures = 0;
    for (std::size_t at = checked.out.find("\nnot ok "); at != std::string::npos;
         at = checked.out.find("\nnot ok ", at + 1))
        ++failures;
    EXPECT_EQ(9u, failures) << checked.out;
    EXPECT_NE(std::string::npos,
              checked.out.find("# " + sessions + "hello.t: cannot run " + builds + "bob/greeting: Permission denied"))
        << checked.out;
    EXPECT_NE(std::string::npos, checked.out.find("# no transcript (.t) in " + builds + "cy/greeting")) << checked.out;
    EXPECT_NE(std::string::npos, checked.out.find("# " + builds + "dan/greeting: no such file or folder"))
        << checked.out;
    EXPECT_NE(std::string::npos, checked.out.find("# cannot read " + missing)) << checked.out;
    PipeChild::Setup setup;
    setup.arguments = {"-c", junitReader, report};
    Outcome read = run(PYTHON, "", setup);
    EXPECT_EQ(0, read.status) << read.err;
    EXPECT_EQ(0u, read.out.find("all 11 0 9\n")) << read.out;

    // When nothing at all can run, TAP bails out.
    Outcome bailed = transcriptCommand({"check", "--tap", builds + "cy/greeting", builds + "ann/greeting"});
    EXPECT_EQ(2, bailed.status);
    EXPECT_EQ("TAP version 13\n1..0\nBail out! no transcript (.t) in " + builds + "cy/greeting\n", bailed.out);
}

// The report's file is looked at before anything runs: a forgotten name
// that takes the next operand overwrites no transcript or program, and a
// place that cannot be written is found at once.
TEST(Command, TheReportsFileIsRefusedBeforeAnythingRuns)
{
    std::string ranFile = scratch() + "report-ran";
    std::string builds = classOf({});
    std::filesystem::create_directories(builds + "ann");
    std::ofstream(builds + "ann/greeting") << "#!/bin/sh\necho ran > " + ranFile + "\n";
    std::filesystem::permissions(builds + "ann/greeting", std::filesystem::perms::owner_all);
    std::string hello = sessionsFolder() + "hello.t";
    std::string text = contentsOf(hello);
    struct Refusal {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Refusal> refusals = {
        {{"check", "--junit", hello, builds + "ann/greeting"},
         "--junit takes the report's file; " + hello + " is a transcript"},
        {{"check", hello, "--junit", builds + "ann/greeting"},
         "--junit takes the report's file; " + builds + "ann/greeting is a program"},
        {{"check", "--junit", scratch() + "no/such/folder/report.xml", hello, builds + "ann/greeting"},
         "cannot write " + scratch() + "no/such/folder/report.xml.new: No such file or directory"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(::testing::PrintToString(refusal.arguments));
        Outcome refused = transcriptCommand(refusal.arguments);
        EXPECT_EQ(2, refused.status);
        EXPECT_EQ("dsdemos-transcript: " + refusal.message + "\n", refused.err);
        EXPECT_FALSE(std::filesystem::exists(ranFile));
        EXPECT_EQ(text, contentsOf(hello));
    }
}

// A # in a name is escaped in TAP, so that a folder's name cannot make a
// failure a TODO or a skip; the JUnit root's time is the run's, not the
// sum of pairs that ran side by side.
TEST(Command, TapEscapesItsDirectivesAndJUnitTakesTheWallTime)
{
    std::string folder = scratch() + "s41 # TODO/";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "hello.t") << "Name: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n";
    Outcome tap = transcriptCommand({"check", "--tap", folder, fixture("greeting_otherByte")});
    EXPECT_EQ(1, tap.status);
    EXPECT_NE(std::string::npos, tap.out.find("\nnot ok 1 - " + fixture("greeting_otherByte") + " " + scratch() +
                                              "s41 \\# TODO/hello.t\n"))
        << tap.out;

    std::string report = scratch() + "wall.xml";
    std::string first = saved("wall-1.t", "Name: `Ann\nHello, Ann!\n[exit 0]\n");
    std::string second = saved("wall-2.t", "Name: `Bob\nHello, Bob!\n[exit 0]\n");
    Outcome checked = transcriptCommand(
        {"check", "-j", "2", "--timeout", "1", "--junit", report, first, second, fixture("misbehaving_neverReads")});
    EXPECT_EQ(1, checked.status) << checked.out << checked.err;
    PipeChild::Setup setup;
    setup.arguments = {"-c", R"(
import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
cases = [float(case.get('time')) for suite in root for case in suite]
print(len(cases), float(root.get('time')) < sum(cases), float(root.get('time')) >= max(cases))
)",
                       report};
    Outcome read = run(PYTHON, "", setup);
    EXPECT_EQ("2 True True\n", read.out) << read.err;
}

// A pair that cannot be checked makes the status 2, whether it comes
// before a difference or after one.
TEST(Command, AnUnusablePairWinsOverADifferenceInEitherOrder)
{
    std::string builds = classOf({{"bob", "greeting_otherByte"}});
    std::filesystem::create_directories(builds + "broken");
    std::ofstream(builds + "broken/greeting") << "#!/no/such/interpreter\n";
    std::filesystem::permissions(builds + "broken/greeting", std::filesystem::perms::owner_all);
    std::string hello = sessionsFolder() + "hello.t";
    for (const auto& programs : {std::vector<std::string>{builds + "broken/greeting", builds + "bob/greeting"},
                                 std::vector<std::string>{builds + "bob/greeting", builds + "broken/greeting"}}) {
        SCOPED_TRACE(programs[0]);
        for (const char* jobs : {"1", "2"}) {
            Outcome checked = transcriptCommand({"check", "-j", jobs, hello, programs[0], programs[1]});
            EXPECT_EQ(2, checked.status) << checked.out << checked.err;
        }
    }
}

// With more than one program, a transcript is checked only against those
// it names: none named is nothing to check, never a guess.
TEST(Command, SeveralProgramsThatNoTranscriptNamesAreNotGuessed)
{
    std::string builds = classOf({{"ann", "greeting_asTold"}, {"bob", "greeting_otherByte"}});
    std::string other = saved("other.t", "$ other\nName: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n");
    std::string unnamed = saved("unnamed.t", "Name: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n");
    Outcome checked = transcriptCommand({"check", other, unnamed, builds + "ann/greeting", builds + "bob/greeting"});
    EXPECT_EQ(2, checked.status);
    EXPECT_EQ("", checked.out);
    EXPECT_EQ("dsdemos-transcript: nothing to check: no transcript names any of the programs given\n", checked.err);
    // One program alone is checked against every transcript.
    Outcome alone = transcriptCommand({"check", "--tap", other, unnamed, builds + "bob/greeting"});
    EXPECT_EQ(1, alone.status);
    EXPECT_EQ(0u, alone.out.find("TAP version 13\n1..2\nnot ok 1 - ")) << alone.out;
}

// update records each transcript again from its answers and writes it
// back; a second update finds nothing to change.
TEST(Command, UpdateBringsATranscriptBackToItsProgram)
{
    std::string session = saved("update.t", "$ " + fixture("greeting_asTold") +
                                                "\nName: `Ann\nHullo, Ann!\nAgain? `yes\nBye\n[exit 0]\n");
    Outcome updated = transcriptCommand({"update", session, "--program", fixture("greeting_asTold")});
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

// update records the session again and keeps the exercise it came from
// and the learner's predictions as they were.
TEST(Command, UpdateKeepsAnExerciseAndItsPredictions)
{
    const std::string exercise = "[exercise program] greeting\n[exercise title] Twice\n[exercise instructions] \n"
                                 "[exercise does] predict\n[exercise values] fixed\n[exercise attempts] 1\n";
    const std::string predictions = "[predicted 1 wrong lost-link] 1 2\n";
    const std::string command = "$ " + fixture("greeting_asTold") + "\n";
    std::string session =
        saved("update-exercise.t",
              command + exercise + "Name: `Ann\nHullo, Ann!\nAgain? `yes\nBye\n" + predictions + "[exit 0]\n");
    Outcome updated = transcriptCommand({"update", session, "--program", fixture("greeting_asTold")});
    EXPECT_EQ(0, updated.status) << updated.err;
    EXPECT_EQ(command + exercise + "Name: `Ann\nHello, Ann!\nAgain? `yes\nBye\n" + predictions + "[exit 0]\n",
              contentsOf(session));
    EXPECT_NE(std::string::npos, updated.out.find("\n-Hullo, Ann!\n+Hello, Ann!\n")) << updated.out;
    EXPECT_EQ(std::string::npos, updated.out.find("\n-[")) << updated.out;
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
    Outcome updated = transcriptCommand({"update", session, "--program", program});
    EXPECT_EQ(0, updated.status) << updated.err;
    EXPECT_NE(std::string::npos, updated.out.find("+`yes^DName: Hello, Ann\\r!")) << updated.out;
    std::ifstream in(session, std::ios::binary);
    EXPECT_EQ(expected, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// A transcript names its program; what its "$" line holds never chooses a
// file to run: a shell, or a planted copy under a suite program's name.
TEST(Command, UpdateRunsNoPathThatATranscriptNames)
{
    std::string ranFile = scratch() + "planted-ran";
    std::string planted = scratch() + "planted/pilefixed";
    std::filesystem::create_directories(scratch() + "planted");
    std::ofstream(planted) << "#!/bin/sh\necho ran > " + ranFile + "\n";
    std::filesystem::permissions(planted, std::filesystem::perms::owner_all);
    struct Case {
        std::string command;
        int status;
    };
    for (const Case& c : {Case{"/bin/sh", 2}, Case{planted, 0}}) {
        SCOPED_TRACE(c.command);
        std::string text = "$ " + c.command + "\nName: `echo ran > " + ranFile + "\n[exit 0]\n";
        std::string session = saved("named.t", text);
        Outcome updated = transcriptCommand({"update", "--timeout", "2", session});
        EXPECT_EQ(c.status, updated.status) << updated.out << updated.err;
        if (c.status == 2) {
            EXPECT_EQ("dsdemos-transcript: " + session +
                          ": names sh, not one of the suite's programs; give its path with --program\n",
                      updated.err);
            EXPECT_EQ(text, contentsOf(session));
        }
        EXPECT_FALSE(std::filesystem::exists(ranFile));
    }
}

// The new transcript is a file update makes itself: a link planted where
// it goes is neither followed nor written through.
TEST(Command, UpdateWritesNothingThroughAPlantedLink)
{
    std::string text = "$ greeting\nName: `Ann\nHullo, Ann!\nAgain? `yes\nBye\n[exit 0]\n";
    std::string session = saved("linked.t", text);
    std::string victim = saved("victim", "keep\n");
    std::filesystem::remove(session + ".new");
    std::filesystem::create_symlink(victim, session + ".new");
    Outcome updated = transcriptCommand({"update", session, "--program", fixture("greeting_asTold")});
    EXPECT_EQ(2, updated.status) << updated.err;
    EXPECT_NE(std::string::npos, updated.err.find("cannot write " + session + ".new: File exists")) << updated.err;
    EXPECT_EQ("keep\n", contentsOf(victim));
    EXPECT_EQ(text, contentsOf(session));
}

// Only a regular file of bounded size is read as a transcript: anything
// else is refused at once with why, never waited on or read into memory.
TEST(Command, OnlyARegularFileOfBoundedSizeIsATranscript)
{
    std::string fifo = scratch() + "fifo.t";
    std::filesystem::remove(fifo);
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    std::string huge = saved("huge.t", "");
    std::filesystem::resize_file(huge, std::uintmax_t{300} << 20);  // sparse: no disk is used
    struct Refusal {
        std::string file;
        std::string why;
    };
    const std::vector<Refusal> refusals = {
        {fifo, "it is a FIFO, not a regular file"},
        {"/dev/zero", "not a regular file"},
        {huge, "larger than 256 MiB"},
    };
    for (const Refusal& refusal : refusals) {
        for (const std::string verb : {"check", "update"}) {
            SCOPED_TRACE(verb + " " + refusal.file);
            std::vector<std::string> arguments = {verb, refusal.file};
            arguments.push_back(verb == "check" ? fixture("greeting_asTold") : "--program");
            if (verb == "update")
                arguments.push_back(fixture("greeting_asTold"));
            Outcome refused = transcriptCommand(arguments);
            EXPECT_FALSE(refused.timedOut);
            EXPECT_EQ(2, refused.status);
            EXPECT_EQ("dsdemos-transcript: cannot read " + refusal.file + ": " + refusal.why + "\n", refused.err);
        }
    }
    // In a folder, the FIFO is its own pair's error; the others still run.
    std::string folder = scratch() + "with-fifo/";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "hello.t") << "Name: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n";
    std::filesystem::remove(folder + "pipe.t");
    ASSERT_EQ(0, ::mkfifo((folder + "pipe.t").c_str(), 0600));
    Outcome checked = transcriptCommand({"check", folder, fixture("greeting_asTold")});
    EXPECT_FALSE(checked.timedOut);
    EXPECT_EQ(2, checked.status);
    EXPECT_EQ(fixture("greeting_asTold") + ": 1 of 2 sessions passed\n  cannot read " + folder +
                  "pipe.t: it is a FIFO, not a regular file\n",
              checked.out);
}

// A folder given twice, a file given again by another name, and a link
// that leads back up the folder: each transcript is checked once.
TEST(Command, EachTranscriptIsCheckedOnce)
{
    std::string folder = scratch() + "looped/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "inner");
    std::ofstream(folder + "inner/hello.t") << "Name: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n";
    std::filesystem::create_directory_symlink("..", folder + "inner/up");
    std::filesystem::create_symlink("inner/hello.t", folder + "again.t");
    Outcome checked = transcriptCommand(
        {"check", "--tap", folder, folder, folder + "inner/hello.t", folder + "inner", fixture("greeting_asTold")});
    EXPECT_EQ(0, checked.status) << checked.out << checked.err;
    EXPECT_EQ("TAP version 13\n1..1\nok 1 - " + fixture("greeting_asTold") + " " + folder + "again.t\n", checked.out);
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

// Options as getopt_long(3) reads them, where every Unix tool does: a
// value joined or apart, a long option with = or a space, -h, and --
// to end the options.
TEST(Command, OptionsAreReadAsEveryUnixToolReadsThem)
{
    std::string session = saved("options.t", "Name: `Ann\nHello, Ann!\nAgain? `yes\nBye\n[exit 0]\n");
    std::string program = fixture("greeting_asTold");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;  // what standard output begins with
        std::string err;  // what standard error begins with
    };
    const std::vector<Case> cases = {
        {{"check", "-j4", session, program}, 0, "", ""},
        {{"check", "-j", "4", session, program}, 0, "", ""},
        {{"check", "--jobs", "4", session, program}, 0, "", ""},
        {{"check", "--jobs=4", "--timeout=2", session, program}, 0, "", ""},
        {{"check", session, program, "--tap"}, 0, "TAP version 13\n", ""},
        {{"check", "-h"}, 0, "usage: dsdemos-transcript check ", ""},
        {{"update", "--help"}, 0, "usage: dsdemos-transcript update ", ""},
        {{"-h"}, 0, "usage: dsdemos-transcript record ", ""},
        {{"check", "--", "--tap", session, program},
         2,
         program + ": 1 of 1 session passed\n--tap: 0 of 1 session passed\n  --tap is not one of the suite's programs",
         ""},
        {{"check", "-j"}, 2, "", "dsdemos-transcript: -j (--jobs) takes a number of pairs at a time from 1 to 1024\n"},
        {{"check", "--jobs=0", session, program}, 2, "", "dsdemos-transcript: -j (--jobs) takes a number"},
        {{"record", "-j4", program}, 2, "", "dsdemos-transcript: record takes no option -j\n"},
        {{"check", "--tap=yes", session, program}, 2, "", "dsdemos-transcript: --tap takes no value\n"},
        {{"update", "--no-such", session}, 2, "", "dsdemos-transcript: update takes no option --no-such\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        Outcome outcome = transcriptCommand(c.arguments);
        EXPECT_EQ(c.status, outcome.status) << outcome.out << outcome.err;
        EXPECT_EQ(0u, outcome.out.find(c.out)) << outcome.out;
        EXPECT_EQ(c.out.empty(), outcome.out.empty()) << outcome.out;
        EXPECT_EQ(0u, outcome.err.find(c.err)) << outcome.err;
        EXPECT_EQ(c.err.empty(), outcome.err.empty()) << outcome.err;
    }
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

// Processes still running whose environment holds the tag.
int processesTaggedNow(const std::string& tag)
{
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream environment(entry.path() / "environ", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(environment)), std::istreambuf_iterator<char>());
        found += text.find(tag) != std::string::npos ? 1 : 0;
    }
    return found;
}

// Polls until `settled` holds, or 10 s have passed: processes start and
// are torn down by the kernel in their own time.  The caller asserts what
// it waited for; the bound only keeps a fault from hanging the test.
template <typename Settled>
void waitFor(Settled settled)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!settled() && std::chrono::steady_clock::now() < deadline)
        ::usleep(10000);
}

// The same, once a SIGKILL sent has had time to land: a killed process
// is gone only once the kernel has torn it down.
int processesTagged(const std::string& tag)
{
    waitFor([&] { return processesTaggedNow(tag) == 0; });
    return processesTaggedNow(tag);
}

}  // namespace

// A program that forks twenty children, or starts a daemon that leaves its
// session, exits at once: check and record say so, and leave none behind.
TEST(Command, NothingAProgramForksOutlivesCheckOrRecord)
{
    std::string tag = "DSDEMOS_LEFTOVER_TAG=" + std::to_string(::getpid());
    ::setenv("DSDEMOS_LEFTOVER_TAG", tag.substr(tag.find('=') + 1).c_str(), 1);
    std::string session = saved("forks.t", "Name: `Ann\nHello, Ann!\n[exit 0]\n");
    for (const char* program : {"misbehaving_leavesChildren", "misbehaving_leavesADaemon"}) {
        SCOPED_TRACE(program);
        Outcome checked = transcriptCommand({"check", "--timeout", "2", session, fixture(program)});
        EXPECT_EQ(0, checked.status) << checked.out << checked.err;
        EXPECT_EQ(0, processesTagged(tag));
        Outcome recorded = transcriptCommand({"record", "--timeout", "2", fixture(program)}, "Ann\n");
        EXPECT_EQ(0, recorded.status) << recorded.err;
        EXPECT_EQ("$ " + fixture(program) + "\nName: `Ann\nHello, Ann!\n[exit 0]\n", recorded.out);
        EXPECT_EQ(0, processesTagged(tag));
    }
    ::unsetenv("DSDEMOS_LEFTOVER_TAG");
}

// The driver ends what a program forked with the program, whichever way
// it runs the program; this test is no subreaper, so nothing but the
// driver's end of the group can end them.
TEST(Driver, AProgramsOwnChildrenEndWithIt)
{
    std::string tag = "DSDEMOS_DRIVER_TAG=" + std::to_string(::getpid());
    ::setenv("DSDEMOS_DRIVER_TAG", tag.substr(tag.find('=') + 1).c_str(), 1);
    const std::string program = fixture("misbehaving_leavesChildren");
    {
        PipeChild child(program, PipeChild::Setup{});
        child.send("Ann\n");
        Outcome outcome = child.finish(std::chrono::seconds(5));
        EXPECT_EQ(0, outcome.status) << outcome.err;
    }
    EXPECT_EQ(0, processesTagged(tag));
    {
        PtyChild terminal(program);
        ASSERT_TRUE(terminal.started());
        terminal.waitForInput(std::chrono::seconds(5));
        terminal.send("Ann\n");
        EXPECT_EQ(PtyChild::State::ended, terminal.awaitEnd(std::chrono::seconds(5)));
    }
    EXPECT_EQ(0, processesTagged(tag));
    ::unsetenv("DSDEMOS_DRIVER_TAG");
}

namespace {

// The command's own process among those tagged: it runs in a session of
// its own, so the test signals it by its number.
pid_t commandTagged(const std::string& tag)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream environment(entry.path() / "environ", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(environment)), std::istreambuf_iterator<char>());
        std::error_code error;
        std::string exe = std::filesystem::read_symlink(entry.path() / "exe", error).string();
        if (text.find(tag) != std::string::npos && exe == command)
            return static_cast<pid_t>(std::stol(entry.path().filename().string()));
    }
    return 0;
}

}  // namespace

// Stopping the command ends the programs it runs, and it ends by the same
// signal, as a grader that is stopped must.
TEST(Command, StoppingTheCommandEndsItsPrograms)
{
    std::string tag = "DSDEMOS_STOP_TAG=" + std::to_string(::getpid());
    ::setenv("DSDEMOS_STOP_TAG", tag.substr(tag.find('=') + 1).c_str(), 1);
    std::string session = saved("stopped.t", "Name: `Ann\nHello, Ann!\n[exit 0]\n");
    std::string again = saved("stopped-again.t", "Name: `Bob\nHello, Bob!\n[exit 0]\n");
    for (int stop : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(stop);
        PipeChild::Setup setup;
        setup.arguments = {"check", "-j", "2", "--timeout", "60", session, again, fixture("misbehaving_neverReads")};
        PipeChild child(command, setup);
        // Both programs started, and the command waiting on them.
        waitFor([&] { return processesTaggedNow(tag) >= 3; });
        ASSERT_EQ(3, processesTaggedNow(tag));
        pid_t running = commandTagged(tag);
        ASSERT_GT(running, 0);
        ASSERT_EQ(0, ::kill(running, stop));
        Outcome stopped = child.finish(std::chrono::seconds(20));
        EXPECT_FALSE(stopped.timedOut);
        EXPECT_EQ(stop, stopped.signal);
        EXPECT_EQ(0, processesTagged(tag));
    }
    ::unsetenv("DSDEMOS_STOP_TAG");
}

// A daemon one pair leaves is ended once that pair is done, not at the end
// of the whole run, where it would slow every pair after it.
TEST(Command, ADaemonEndsWithItsPairNotWithTheRun)
{
    std::string tag = "DSDEMOS_DAEMON_TAG=" + std::to_string(::getpid());
    ::setenv("DSDEMOS_DAEMON_TAG", tag.substr(tag.find('=') + 1).c_str(), 1);
    std::string daemon = fixture("misbehaving_leavesADaemon");
    std::string waiting = fixture("misbehaving_neverReads");
    std::string first = saved("daemon.t", "$ misbehaving_leavesADaemon\nName: `Ann\nHello, Ann!\n[exit 0]\n");
    std::string second = saved("after.t", "$ misbehaving_neverReads\nName: `Ann\nHello, Ann!\n[exit 0]\n");
    PipeChild::Setup setup;
    setup.arguments = {"check", "-j", "1", "--timeout", "3", first, second, daemon, waiting};
    PipeChild child(command, setup);
    // Once the second pair runs, the first pair's daemon is gone.
    auto runs = [&](const std::string& program) {
        int found = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream environment(entry.path() / "environ", std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(environment)), std::istreambuf_iterator<char>());
            std::error_code error;
            found += text.find(tag) != std::string::npos &&
                             std::filesystem::read_symlink(entry.path() / "exe", error).string() == program
                         ? 1
                         : 0;
        }
        return found;
    };
    waitFor([&] { return runs(waiting) != 0; });
    EXPECT_EQ(1, runs(waiting));
    EXPECT_EQ(0, runs(daemon));
    Outcome checked = child.finish(std::chrono::seconds(30));
    EXPECT_EQ(1, checked.status) << checked.out << checked.err;
    EXPECT_EQ(0, processesTagged(tag));
    ::unsetenv("DSDEMOS_DAEMON_TAG");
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
        {{"check", session, script}, session + ": cannot run " + script + ": its interpreter is missing"},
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
        // Text Ctrl-D handed over in mid-line, the rest of its line awaited.
        {"Name: `Ann\nHello, Ann!\nAgain? `ye^D\\c\n[waiting]\n", ""},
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

// The page saves a session through LiveTranscript: saved after Ctrl-D in
// mid-line, while the program waits for the rest of the name, it replays
// piped and at a terminal; had input ended there, the program would greet.
TEST(Command, ASessionSavedAfterCtrlDInMidLineReplays)
{
    for (bool waiting : {true, false}) {
        SCOPED_TRACE(waiting ? "saved while it waits" : "saved as if it had ended");
        LiveTranscript live("greeting");
        live.addOutput("Name: ");
        live.addEndOfInput("An", false);
        std::string text = live.header() + live.take() + live.ending({0, 0, waiting});
        EXPECT_EQ(std::string("$ greeting\nName: `An^D\\c\n") + (waiting ? "[waiting]\n" : "[exit 0]\n"), text);
        std::string session = saved("handed-over.t", text);
        Outcome checked = transcriptCommand({"check", "--timeout", "2", session, fixture("greeting_asTold")});
        EXPECT_EQ(waiting ? 0 : 1, checked.status) << checked.out << checked.err;
        EXPECT_EQ(waiting, checked.out.find("Hello, An!") == std::string::npos) << checked.out;
    }
}

// An exercise's lines and a learner's predictions change nothing of a
// replay: the session checks as it does without them, piped and at a
// terminal, and a difference is still found, at its own line.
TEST(Command, AnExerciseAndItsPredictionsChangeNothingOfAReplay)
{
    const std::string exercise = "[exercise program] greeting\n[exercise title] Twice\n"
                                 "[exercise instructions] Say \\`yes\\`.\n[exercise setup] Ann\n"
                                 "[exercise does] both\n[exercise values] fixed\n[exercise attempts] 2\n";
    const std::string predictions = "[predicted 1 wrong lost-link] 1 2\n[performed 2 right] [exit 0]\n";
    const std::string session = "Name: `Ann\nHello, Ann!\nAgain? `yes\nBye\n";
    struct Case {
        std::string program;
        std::string first;  // the report begins so; "" where the program agrees
    };
    const std::vector<Case> cases = {
        {"greeting_asTold", ""},
        {"greeting_otherByte", ":10:11: piped, standard output: differs"},
        {"greeting_exitsWith3", ":15:1: piped, exit status: expected [exit 0], got [exit 3]"},
    };
    const std::string text = "$ greeting\n" + exercise + session + predictions + "[exit 0]\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        std::string path = saved("exercise.t", text);
        Outcome checked = transcriptCommand({"check", path, fixture(c.program)});
        EXPECT_EQ(c.first.empty() ? 0 : 1, checked.status) << checked.out << checked.err;
        EXPECT_EQ(0u, checked.out.find(c.first.empty() ? "" : path + c.first)) << checked.out;
        EXPECT_EQ(std::string::npos, checked.out.find("not a transcript")) << checked.out;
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

// The cap on a program's output is the user's to move: a long session
// passes under a cap above its output, and is stopped under one below.
TEST(Command, TheOutputCapCanBeMoved)
{
    std::string text = "Name: `Ann\n";
    for (int i = 0; i < 8000; ++i)
        text += "Hello, Ann!\n";
    text += "Again? `yes\nBye\n[exit 0]\n";
    std::string session = saved("capped.t", text);
    struct Case {
        std::string cap;
        int status;
        std::string message;
    };
    for (const Case& c : {Case{"64K", 1, "piped: the program wrote more than 65536 bytes and was stopped"},
                          Case{"200000", 0, ""}, Case{"1M", 0, ""}}) {
        SCOPED_TRACE(c.cap);
        Outcome checked = transcriptCommand(
            {"check", "--timeout", "5", "--max-output", c.cap, session, fixture("greeting_overAPipe")});
        EXPECT_EQ(c.status, checked.status) << checked.out << checked.err;
        EXPECT_NE(std::string::npos, checked.out.find(c.message)) << checked.out;
    }
    for (const char* bad : {"0", "2G", "1T", "-1", "K"}) {
        SCOPED_TRACE(bad);
        Outcome refused = transcriptCommand({"check", "--max-output", bad, session, fixture("greeting_overAPipe")});
        EXPECT_EQ(2, refused.status);
        EXPECT_EQ(0u, refused.err.find("dsdemos-transcript: --max-output takes a number of bytes")) << refused.err;
    }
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

// A program stopped is said to have been in the words check uses, whether
// it was recorded at a terminal or piped.
TEST(Command, RecordSaysWhyItStoppedAProgramAsCheckDoes)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"record", "--timeout", "1", fixture("misbehaving_neverReads")},
         "the program neither waited for input nor ended within 1 s\n"},
        {{"record", "--timeout", "1.5", "--piped", fixture("misbehaving_neverReads")},
         "the program did not end within 1.5 s of the end of its input\n"},
        {{"record", "--max-output", "64K", fixture("misbehaving_writesForever")},
         "the program wrote more than 65536 bytes and was stopped; it writes without end\n"},
        {{"record", "--max-output", "64K", "--piped", fixture("misbehaving_writesForever")},
         "the program wrote more than 65536 bytes and was stopped; it writes without end\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        Outcome recorded = transcriptCommand(c.arguments, "Ann\n");
        EXPECT_EQ(1, recorded.status);
        EXPECT_EQ("dsdemos-transcript: " + c.arguments.back() + ": " + c.message, recorded.err);
    }
}

namespace {

// The class of the results tests: a session of sortchain's made an
// exercise, its set-up the answers that build 1 3 7 9, then two that
// insert 5 (answers 9 and 10), a listing and the end; each learner's lines
// stand before its status.
const std::string insertInOrder = [] {
    std::string session = contentsOf(PROJECT_SOURCE "/sortchain/transcripts/5-added-between-3-and-7.t");
    std::string exercise = "[exercise program] sortchain\n[exercise title] Insert in order\n"
                           "[exercise instructions] Predict the list, and perform each step.\n";
    for (const char* answer : {"3", "1", "3", "3", "3", "7", "3", "9"})
        exercise += std::string("[exercise setup] ") + answer + "\n";
    exercise += "[exercise does] both\n[exercise values] fixed\n[exercise attempts] 2\n";
    return session.insert(session.find('\n') + 1, exercise);
}();

const std::string predictedRight =
    R"([predicted 10 right] [{"title":"list","values":["1","3","5","7","9"],"markers":[{"name":"head","at":0}]}])";
const std::string predictedWrong =
    R"([predicted 10 wrong] [{"title":"list","values":["1","3","7","5","9"],"markers":[{"name":"head","at":0}]}])";
// Step 4 of inserting 5: the new node's next is 7 (item 2).
const std::string stepFields =
    R"("marker:head":"0","marker:node":"4","marker:current":"2","marker:previous":"1","link:0":"1","link:2":"3","link:3":"")";
const std::string performedRight =
    R"([performed 10 right] {"step":4,"fields":{)" + stepFields + R"(,"link:1":"2","link:4":"2","free":""}})";
// 3's next turned to the new node first: 7 and 9 are lost.
const std::string performedMistaken = R"([performed 10 wrong link-overwritten-first] {"step":4,"fields":{)" +
                                      stepFields + R"(,"link:1":"4","link:4":"","free":""}})";

// The session with these lines right before its status line.
std::string withLines(const std::vector<std::string>& lines, std::string text = insertInOrder)
{
    std::size_t status = text.rfind('\n', text.size() - 2) + 1;
    std::string added;
    for (const std::string& line : lines)
        added += line + "\n";
    return text.insert(status, added);
}

std::string replaced(std::string text, const std::string& what, const std::string& with)
{
    std::size_t at = text.find(what);
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// A folder of handed-in files, afresh.
std::string handedIn(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files)
{
    std::string folder = scratch() + name + "/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [file, text] : files)
        std::ofstream(folder + file, std::ios::binary) << text;
    return folder;
}

const std::vector<std::pair<std::string, std::string>> threeLearners = {
    {"ann.t", withLines({predictedRight, performedRight})},
    {"bob.t", withLines({predictedWrong, predictedRight, performedMistaken})},
    {"cat.t", withLines({predictedWrong})},
};

}  // namespace

// Each learner scored as the verdicts judged again say, each question with
// its right answers, wrong answers and mistakes; the CSV and the page say
// the same as the text.
TEST(Results, EachLearnerIsScoredAndTheTableAndPageAgree)
{
    std::string folder = handedIn("scored", threeLearners);
    std::string csv = scratch() + "scored.csv";
    std::string html = scratch() + "scored.html";
    Outcome results = transcriptCommand({"results", "--csv", csv, "--html", html, folder});
    EXPECT_EQ(0, results.status) << results.err;
    EXPECT_EQ("", results.err);
    const std::string expected = "Insert in order (sortchain): 3 of 3 files scored\n"
                                 "\n"
                                 "learners (questions right of asked; a question is right when its last attempt is):\n"
                                 "  " +
                                 folder +
                                 "ann.t  2/2\n"
                                 "  " +
                                 folder +
                                 "bob.t  1/2\n"
                                 "  " +
                                 folder +
                                 "cat.t  0/1\n"
                                 "\n"
                                 "questions:\n"
                                 "  predicted after answer 10: 2 of 3 right\n"
                                 "    wrong answers: \"list: 1 3 7 5 9; head=1\" 2\n"
                                 "  performed answer 10, step 4: 1 of 2 right\n"
                                 "    wrong answers: \"marker:head=item 0, marker:node=item 4, marker:current=item 2, "
                                 "marker:previous=item 1, link:0=item 1, link:2=item 3, link:3=null, link:1=item 4, "
                                 "link:4=null, free=none\" 1\n"
                                 "    mistakes: link-overwritten-first 1\n";
    EXPECT_EQ(expected, results.out);
    EXPECT_EQ("learner,right,asked,score,predicted after answer 10,\"performed answer 10, step 4\",note\r\n" + folder +
                  "ann.t,2,2,100,1,1,\r\n" + folder + "bob.t,1,2,50,1,0,\r\n" + folder + "cat.t,0,1,0,0,,\r\n",
              contentsOf(csv));
    std::string page = contentsOf(html);
    for (const char* part : {"<h1>Insert in order (sortchain)</h1>", "<p>3 of 3 files scored</p>",
                             "<h3>predicted after answer 10</h3>\n<p>2 of 3 right</p>",
                             "<h3>performed answer 10, step 4</h3>\n<p>1 of 2 right</p>",
                             "<div class=\"label\">list: 1 3 7 5 9; head=1</div>",
                             "<div class=\"label\">mistake: link-overwritten-first</div>"})
        EXPECT_NE(std::string::npos, page.find(part)) << part;
    for (const char* learner :
         {"ann.t</td><td class=\"n\">2</td><td class=\"n\">2", "bob.t</td><td class=\"n\">1</td><td class=\"n\">2",
          "cat.t</td><td class=\"n\">0</td><td class=\"n\">1"})
        EXPECT_NE(std::string::npos, page.find(folder + learner)) << learner;
    EXPECT_EQ(std::string::npos, page.find("<script"));
}

// A file that cannot be scored is named with why, apart, and the rest of
// the class is still scored: exit status 1.
TEST(Results, AFileThatCannotBeScoredIsNamedWithWhy)
{
    struct Case {
        std::string name;
        std::string text;
        std::string why;
    };
    const std::string session = withLines({predictedRight});
    const std::vector<Case> cases = {
        {"a wrong prediction written right", withLines({replaced(predictedWrong, "wrong]", "right]")}),
         "the prediction after answer 10 is written right; judged again, it is wrong"},
        {"a mistaken step written right",
         withLines({replaced(performedMistaken, "wrong link-overwritten-first]", "right]")}),
         "the step performed at answer 10, step 4 is written right; judged again, it is wrong "
         "(link-overwritten-first)"},
        {"a right prediction written wrong", withLines({replaced(predictedRight, "right]", "wrong]")}),
         "the prediction after answer 10 is written wrong; judged again, it is right"},
        {"truncated", session.substr(0, session.rfind("[exit 0]")), "truncated: it ends before its status line"},
        {"cut mid-line", session.substr(0, session.size() / 2), "truncated: it ends before its status line"},
        {"output edited", replaced(session, "Node 5 added", "Node 5 addded"), "does not replay: "},
        {"an answer edited", replaced(session, "Enter data: `5", "Enter data: `6"), "does not replay: "},
        {"another exercise", replaced(session, "title] Insert in order", "title] Insert at the head"),
         "from another exercise: Insert at the head (sortchain)"},
        {"not from an exercise", session.substr(0, session.find("[exercise")) + session.substr(session.find("1. Add")),
         "not from an exercise: it has no exercise lines"},
        {"more attempts than allowed", withLines({predictedWrong, predictedWrong, predictedRight}),
         "the prediction after answer 10 has more attempts than the exercise's 2"},
        {"a question never asked", withLines({replaced(predictedRight, "predicted 10", "predicted 9")}),
         "the prediction after answer 9 cannot be judged"},
        {"not a transcript", "$ sortchain\n[exercise program] sortchain\n[predicted 10 right] x\nmore\n[exit 0]\n",
         "not a transcript"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string folder = handedIn("apart", {{"ann.t", session}, {"zed.t", c.text}});
        std::string csv = scratch() + "apart.csv";
        Outcome results = transcriptCommand({"results", "--csv", csv, folder});
        EXPECT_EQ(1, results.status) << results.err;
        EXPECT_EQ(0u, results.out.find("Insert in order (sortchain): 1 of 2 files scored\n")) << results.out;
        EXPECT_NE(std::string::npos, results.out.find("  " + folder + "ann.t  1/1\n")) << results.out;
        std::size_t named = results.out.find("\nnot scored:\n  " + folder + "zed.t: ");
        ASSERT_NE(std::string::npos, named) << results.out;
        EXPECT_NE(std::string::npos, results.out.find(c.why, named)) << results.out;
        std::size_t row = contentsOf(csv).find("\r\n" + folder + "zed.t,,,,,");
        EXPECT_NE(std::string::npos, contentsOf(csv).find("not scored: ", row)) << contentsOf(csv);
    }
}

// 2 when nothing given could be read, or nothing was given.
TEST(Results, NothingReadIsTwo)
{
    std::string empty = handedIn("empty", {{"notes.txt", "no transcript here\n"}});
    const std::vector<std::vector<std::string>> calls = {
        {"results", scratch() + "no-such.t"},
        {"results", empty},
        {"results"},
    };
    for (const std::vector<std::string>& call : calls) {
        SCOPED_TRACE(::testing::PrintToString(call));
        Outcome results = transcriptCommand(call);
        EXPECT_EQ(2, results.status) << results.out << results.err;
    }
    Outcome mixed = transcriptCommand({"results", empty, handedIn("one", {threeLearners[0]})});
    EXPECT_EQ(1, mixed.status) << mixed.out << mixed.err;
    EXPECT_NE(std::string::npos, mixed.out.find(empty + ": no transcript (.t) in " + empty)) << mixed.out;
}

// --csv and --html are looked at before any file is replayed: neither may
// take a file handed in (an option's value forgotten takes the next
// operand), nor both one file.
TEST(Results, TheReportsFilesAreRefusedBeforeAnythingRuns)
{
    std::string folder = handedIn("refused", {threeLearners[0], threeLearners[1]});
    std::string ann = folder + "ann.t";
    std::string notes = folder + "class.txt";
    std::ofstream(notes) << threeLearners[2].second;
    std::string report = scratch() + "report";
    struct Refusal {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Refusal> refusals = {
        {{"results", "--csv", ann, folder + "bob.t"}, "--csv takes the report's file; " + ann + " is a transcript"},
        {{"results", "--html", notes, notes}, "--html takes the report's file; " + notes + " is a transcript given"},
        {{"results", "--csv", report, "--html", report, ann}, "--csv and --html name the same file, " + report},
        {{"results", "--html", folder, ann}, "--html takes the report's file; " + folder + " is a folder"},
        {{"results", "--csv", scratch() + "no/such/folder/grades.csv", ann},
         "cannot write " + scratch() + "no/such/folder/grades.csv.new: No such file or directory"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(::testing::PrintToString(refusal.arguments));
        Outcome refused = transcriptCommand(refusal.arguments);
        EXPECT_EQ(2, refused.status);
        EXPECT_EQ("", refused.out);
        EXPECT_EQ("dsdemos-transcript: " + refusal.message + "\n", refused.err);
        EXPECT_EQ(threeLearners[0].second, contentsOf(ann));
        EXPECT_EQ(threeLearners[2].second, contentsOf(notes));
        EXPECT_FALSE(std::filesystem::exists(report));
    }
}

// A file's name reaches a spreadsheet as text, never as a formula, and the
// page as text, never as markup; the terminal sees no control byte.
TEST(Results, ANameIsNeverAFormulaMarkupOrAControl)
{
    const std::string session = withLines({predictedRight});
    std::string folder = handedIn("names", {{"=HYPERLINK(1).t", session}, {"-2+3.t", session}, {"@x.t", session}});
    std::ofstream(folder + "<b>\x1b[31m.t") << session;
    PipeChild::Setup setup;
    // Run from the folder, so that each file's name starts its cell.
    setup.arguments = {"-C",         folder, command,           "results", "--csv", "grades.csv",   "--html",
                       "class.html", "--",   "=HYPERLINK(1).t", "-2+3.t",  "@x.t",  "<b>\x1b[31m.t"};
    PipeChild child("/usr/bin/env", setup);
    Outcome results = child.finish(std::chrono::seconds(30));
    EXPECT_EQ(0, results.status) << results.out << results.err;
    std::string csv = contentsOf(folder + "grades.csv");
    for (const char* row :
         {"\r\n'=HYPERLINK(1).t,1,1,100,1,\r\n", "\r\n'-2+3.t,1,1,100,1,\r\n", "\r\n'@x.t,1,1,100,1,\r\n"})
        EXPECT_NE(std::string::npos, csv.find(row)) << row << "\n" << csv;
    std::string page = contentsOf(folder + "class.html");
    EXPECT_NE(std::string::npos, page.find("<td>&lt;b&gt;\x1b[31m.t</td>"));
    EXPECT_EQ(std::string::npos, page.find("<b>"));
    EXPECT_NE(std::string::npos, results.out.find("  <b>\\x1b[31m.t    1/1\n")) << results.out;
    EXPECT_EQ(std::string::npos, results.out.find('\x1b'));
}
