// The transcript format on its own: every kind of line read and written
// back, the escapes, the address rule, the status line, what is refused
// and where, and a session written as it goes the same as written whole.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LiveTranscript.h"
#include "Transcript.h"
#include "TranscriptWriter.h"

namespace {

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
        {"answers and their prompts",
         "$ greeting\nName: `Ann\nHello, Ann!\n[exit 0]\n",
         "Ann\n",
         "Name: Hello, Ann!\n",
         "",
         {0, 0}},
        {"an error line, one with no line end, and a signal",
         "Name: `x\n! no\n! half\\c\n[signal SIGABRT]\n",
         "x\n",
         "Name: ",
         "no\nhalf",
         {134, 6}},
        {"the end of input, with the terminal's line end after it",
         "Name: `^D\nBye\n[exit 1]\n",
         "",
         "Name: Bye\n",
         "",
         {1, 0}},
        {"an answer with no line end, then output on the same line",
         "N: `42^DEND\\c\n[exit 0]\n",
         "42",
         "N: END",
         "",
         {0, 0}},
        {"escapes in output and answers",
         "\\! $ [ \\\\ \\` \\r\\x01\t`\\^D \\` \\x7f\n[exit 0]\n",
         "^D ` \x7f\n",
         "! $ [ \\ ` \r\x01\t",
         "",
         {0, 0}},
        {"output that never ends its line", "The result= 20\\c\n[exit 255]\n", "", "The result= 20", "", {255, 0}},
        {"a line end of the program's own right after the end of input",
         "Name: `^D\\c\n\nBye\n[exit 0]\n",
         "",
         "Name: \nBye\n",
         "",
         {0, 0}},
        {"saved while the program waited",
         "Name: `Ann\nAgain? \\c\n[waiting]\n",
         "Ann\n",
         "Name: Again? ",
         "",
         {0, 0, true}},
        {"Ctrl-C throws away the text typed before it",
         "Name: `Ann\nAgain? `ye^C\n[signal SIGINT]\n",
         "Ann\n",
         "Name: Again? ",
         "",
         {130, 2}},
        {"addresses",
         "ADDRESS= \\{0x7ffe10\\}\tnext \\{0xa\\}\n[exit 0]\n",
         "",
         "ADDRESS= 0x7ffe10\tnext 0xa\n",
         "",
         {0, 0}},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.name);
        Transcript transcript = Transcript::parse(reading.text);
        EXPECT_EQ(reading.text, transcript.write());
        EXPECT_EQ(reading.input, transcript.input());
        std::string out;
        std::string err;
        for (const Entry& entry : transcript.entries) {
            if (entry.kind == Entry::Kind::output && !entry.terminalOnly)
                out += transcript.text(entry);
            if (entry.kind == Entry::Kind::error)
                err += transcript.text(entry);
        }
        EXPECT_EQ(reading.out, out);
        EXPECT_EQ(reading.err, err);
        EXPECT_EQ(reading.ending, transcript.ending);
    }
}

// Text that Ctrl-D hands over in mid-line, and the session saved while the
// program waits for the rest: the text is sent and input has not ended.
// Anywhere else, the ^D after text ends the input right after it.
TEST(Transcript, TextHandedOverWhileTheProgramWaitsIsNoEndOfInput)
{
    struct Case {
        std::string name;
        std::string text;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"handed over, then saved", "N: `42^D\\c\n[waiting]\n", false},
        {"handed over, then saved with a prediction", "N: `42^D\\c\n[predicted 1 right] x\n[waiting]\n", false},
        {"handed over, and the program ended", "N: `42^D\\c\n[exit 0]\n", true},
        {"handed over, then the terminal's line end", "N: `42^D\n[waiting]\n", true},
        {"Ctrl-D at the start of an answer", "N: `^D\\c\n[waiting]\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transcript transcript = Transcript::parse(c.text);
        EXPECT_EQ(c.text, transcript.write());
        EXPECT_EQ(c.name.find("start") == std::string::npos ? "42" : "", transcript.input());
        bool ends = std::any_of(transcript.entries.begin(), transcript.entries.end(),
                                [](const Entry& entry) { return entry.kind == Entry::Kind::endOfInput; });
        EXPECT_EQ(c.ends, ends);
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
        {"Name: `Ann\n", 1, 1},     // no status line
        {"Name:\n[exit 0]", 2, 9},  // no line end at the end
        {"Name:\n[exit 256]\n", 2, 1},
        {"Name:\n[exit 00]\n", 2, 1},  // one way to write a status
        {"[signal SIGNONE]\n", 1, 1},
        {"a\\qb\n[exit 0]\n", 1, 2},  // unknown escape
        {"a\\xZ0\n[exit 0]\n", 1, 2},
        {"a\\cb\n[exit 0]\n", 1, 2},      // \c not at the end
        {"a `b\\c\n[exit 0]\n", 1, 5},    // an answer with no Enter and no ^D
        {"a\x01\n[exit 0]\n", 1, 2},      // a raw control byte
        {"x\n$ late\n[exit 0]\n", 2, 1},  // $ after the first line
        {"[exit 0]\n[exit 0]\n", 1, 1},   // status before the last line
        {"!x\n[exit 0]\n", 1, 1},
        {"! a ` b\n[exit 0]\n", 1, 5},    // a backtick on an error line
        {"`^D\nx `y\n[exit 0]\n", 2, 3},  // typed after the end of input
        {"`a^D `b\n[exit 0]\n", 1, 6},
        {"`a^C\nx `b\n[exit 0]\n", 2, 3},    // typed after Ctrl-C
        {"`a^C b\n[exit 0]\n", 1, 5},        // the line ends after ^C
        {"at \\{0xz\\}\n[exit 0]\n", 1, 9},  // an address is 0x and hex digits
        {"at \\{0x1\n[exit 0]\n", 1, 9},     // and ends on its line
        {"at 0x1\\}\n[exit 0]\n", 1, 7},
        {"at \\{\\{0x1\\}\n[exit 0]\n", 1, 6},
        {"x `\\{0x1\\}\n[exit 0]\n", 1, 4},  // only in output
        {"[waiting] \n", 1, 1},
        {"x\n[piped]\n[exit 0]\n", 2, 1},  // the mark stands first, or after the command
        {"$ g\nx\n[piped]\n[exit 0]\n", 3, 1},
        // An exercise's lines: before the session, its program first, its
        // values as the format has them.
        {"x\n[exercise program] g\n[exit 0]\n", 2, 1},
        {"[exercise title] T\n[exit 0]\n", 1, 2},
        {"[exercise program] g\n[exercise program] h\n[exit 0]\n", 2, 2},
        {"[exercise program] \n[exit 0]\n", 1, 2},
        {"[exercise program]g\n[exit 0]\n", 1, 1},
        {"[exercise program] g\n[exercise does] guess\n[exit 0]\n", 2, 2},
        {"[exercise program] g\n[exercise attempts] 0\n[exit 0]\n", 2, 2},
        {"[exercise program] g\n[exercise attempts] 100\n[exit 0]\n", 2, 2},
        {"[exercise program] g\n[exercise colour] red\n[exit 0]\n", 2, 2},
        {"[exercise program] g\n[exercise title] a ` b\n[exit 0]\n", 2, 20},
        // A prediction's lines: after the session, a verdict and a word.
        {"[predicted 1 right] x\nName: `Ann\n[exit 0]\n", 2, 1},
        {"[predicted 0 right] x\n[exit 0]\n", 1, 2},
        {"[predicted 1 maybe] x\n[exit 0]\n", 1, 2},
        {"[predicted 1 right lost-link] x\n[exit 0]\n", 1, 2},
        {"[performed 1 wrong Lost] x\n[exit 0]\n", 1, 2},
        {"[performed 1 wrong a b] x\n[exit 0]\n", 1, 2},
        {"[predicted 1 right]\n[exit 0]\n", 1, 1},
        {"[predicted 1 right] x\\c\n[exit 0]\n", 1, 22},
        {"Name: `Ann\n[predicted 1 right] x\n[exercise program] g\n[exit 0]\n", 3, 1},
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

// The exercise a session came from and the learner's predictions read
// back as written, and change nothing of what a replay feeds or expects.
TEST(Transcript, AnExerciseAndItsPredictionsReadBackAndLeaveTheSessionAsItIs)
{
    const std::string session = "Name: `Ann\nHello, Ann!\nAgain? \\c\n";
    const std::string text = "$ greeting\n"
                             "[exercise program] greeting\n"
                             "[exercise title] Greet \\` twice\n"
                             "[exercise instructions] Predict each answer \\\\ then check.\n"
                             "[exercise setup] Ann\n"
                             "[exercise setup] \n"
                             "[exercise setup] 5 \\x04 ] x\n"
                             "[exercise does] both\n"
                             "[exercise values] fresh\n"
                             "[exercise attempts] 12\n" +
                             session +
                             "[predicted 1 right] list: Ann\n"
                             "[predicted 2 wrong off-by-one] list: Ann, Bob] x\n"
                             "[performed 3 wrong] \n"
                             "[waiting]\n";
    Transcript transcript = Transcript::parse(text);
    EXPECT_EQ(text, transcript.write());
    Exercise exercise{
        "greeting", "Greet ` twice", "Predict each answer \\ then check.", {"Ann", "", "5 \x04 ] x"}, "both", true, 12};
    EXPECT_EQ(exercise, transcript.exercise);
    const std::vector<Prediction> predictions = {{false, 1, true, "", "list: Ann"},
                                                 {false, 2, false, "off-by-one", "list: Ann, Bob] x"},
                                                 {true, 3, false, "", ""}};
    EXPECT_EQ(predictions, transcript.predictions);
    Transcript plain = Transcript::parse("$ greeting\n" + session + "[waiting]\n");
    EXPECT_EQ(plain.input(), transcript.input());
    EXPECT_EQ(plain.piped, transcript.piped);
    EXPECT_EQ(plain.ending, transcript.ending);
    ASSERT_EQ(plain.entries.size(), transcript.entries.size());
    for (std::size_t i = 0; i < plain.entries.size(); ++i) {
        EXPECT_EQ(plain.text(plain.entries[i]), transcript.text(transcript.entries[i]));
        EXPECT_EQ(plain.entries[i].place.line + 9, transcript.entries[i].place.line);
    }

    // Written as the session goes, the same lines in the same places.
    LiveTranscript live("greeting");
    live.setExercise(exercise);
    live.addOutput("Name: ");
    live.addTyped("Ann\n", false);
    live.addOutput("Hello, Ann!\nAgain? ");
    for (const Prediction& prediction : predictions)
        live.addPrediction(prediction);
    std::string taken = live.take();
    EXPECT_EQ(text, live.header() + taken + live.ending({0, 0, true}));
}

// A mistake is named by one word, whatever the page calls it.
TEST(Transcript, AMistakeIsNamedByOneWord)
{
    EXPECT_EQ("lost-the-link-2", TranscriptWriter::mistakeWord("  Lost the link (2)!"));
    EXPECT_EQ("", TranscriptWriter::mistakeWord("--"));
    Prediction prediction{true, 4, false, "Off by one", "x"};
    EXPECT_EQ("[performed 4 wrong off-by-one] x\n", TranscriptWriter::predictionLine(prediction));
    EXPECT_EQ("off-by-one",
              Transcript::parse(TranscriptWriter::predictionLine(prediction) + "[exit 0]\n").predictions.at(0).mistake);
}

// A place past 2^31 (a line that long) is told as it is, not wrapped.
TEST(Transcript, APlacePastTwoToThe31IsToldRight)
{
    Transcript::Malformed malformed({2, 3000000001}, "a byte that is not printable ASCII");
    EXPECT_EQ("t.t:2:3000000001: not a transcript: a byte that is not printable ASCII", malformed.in("t.t"));
}

// Lines of output run together into one entry, yet each byte is placed on
// its own line and column, escapes and the terminal's CR included.
TEST(Transcript, EachByteOfAnEntryOfManyLinesHasItsPlace)
{
    Transcript transcript = Transcript::parse("$ g\nab\n\\x01c\nd `x\n! e\n! \\x02f\n[exit 0]\n");
    ASSERT_EQ(3u, transcript.entries.size());
    const Entry& output = transcript.entries[0];
    EXPECT_EQ(std::string("ab\n\x01") + "c\nd ", transcript.text(output));
    const std::vector<std::pair<std::size_t, Place>> places = {{0, {2, 1}}, {2, {2, 3}}, {3, {3, 1}}, {4, {3, 5}},
                                                               {5, {3, 6}}, {6, {4, 1}}, {7, {4, 2}}};
    for (const auto& [at, place] : places) {
        SCOPED_TRACE(at);
        EXPECT_EQ(place.line, transcript.placeOf(output, at).line);
        EXPECT_EQ(place.column, transcript.placeOf(output, at).column);
    }
    const Entry& error = transcript.entries[2];
    EXPECT_EQ(std::string("e\n\x02") + "f\n", transcript.text(error));
    EXPECT_EQ(6, transcript.placeOf(error, 3).line);
    EXPECT_EQ(7, transcript.placeOf(error, 3).column);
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

// The entries' bytes stand in their transcript's one store: each keeps
// its own through a copy, a move, and growth of an entry before the last.
TEST(Transcript, EachEntryKeepsItsBytesInItsTranscriptsStore)
{
    auto texts = [](const Transcript& t) {
        std::vector<std::string> all;
        for (const Entry& entry : t.entries)
            all.emplace_back(t.text(entry));
        return all;
    };
    Transcript moved;
    {
        Transcript recorded;
        recorded.addOutput("Enter: ");
        recorded.addTyped("1\n");
        recorded.addOutput("Again: ");
        recorded.extend(recorded.entries[0], "now ");
        recorded.addOutput("more");
        EXPECT_EQ((std::vector<std::string>{"Enter: now ", "1\n", "Again: more"}), texts(recorded));
        Transcript copy = recorded;
        recorded.addOutput("!");
        recorded = Transcript();
        EXPECT_EQ((std::vector<std::string>{"Enter: now ", "1\n", "Again: more"}), texts(copy));
        moved = std::move(copy);
    }
    moved.addTyped("2\n");
    EXPECT_EQ((std::vector<std::string>{"Enter: now ", "1\n", "Again: more", "2\n"}), texts(moved));

    Transcript open;
    open.addOutput("a\nb");
    open.addTyped("3\n");
    open.addOutput("c\nd");
    open.keepLast(2);
    EXPECT_EQ((std::vector<std::string>{"d"}), texts(open));
    open.addOutput("e");
    EXPECT_EQ((std::vector<std::string>{"de"}), texts(open));
    open.keepLast(2);
    EXPECT_TRUE(open.entries.empty());
}

// An entry's address marks stand beside the text, and go with it: when an
// entry before the last grows and its text moves to the end of the store,
// through a copy, and when the front of the last is dropped.
TEST(Transcript, AnEntrysAddressMarksGoWithItsText)
{
    Transcript recorded;
    recorded.addOutput("at 0x1f\n");
    recorded.addTyped("1\n");
    recorded.markAddresses();
    recorded.extend(recorded.entries[0], "and 0x2 ");
    Transcript copy = recorded;
    EXPECT_EQ("at \\{0x1f\\}\nand 0x2 `1\n[exit 0]\n", copy.write());
    EXPECT_TRUE(copy.addresses(copy.entries[1]).empty());

    Transcript open;
    open.addOutput("a 0x1\nb 0x2");
    open.markAddresses();
    open.keepLast(6);
    EXPECT_EQ("b 0x2", open.text(open.entries[0]));
    EXPECT_EQ((std::vector<bool>{false, false, true, true, true}), open.addresses(open.entries[0]));
}

TEST(Transcript, APipedTranscriptIsMarkedFirstOrAfterItsCommand)
{
    for (const std::string text :
         {"$ g\n[piped]\n`a\\r\nName: \\c\n[exit 0]\n", "[piped]\n`a\\r\nName: \\c\n[exit 0]\n"}) {
        SCOPED_TRACE(text);
        Transcript transcript = Transcript::parse(text);
        EXPECT_TRUE(transcript.piped);
        EXPECT_EQ("a\r\n", transcript.input());
        EXPECT_EQ(text, transcript.write());
    }
    EXPECT_FALSE(Transcript::parse("$ g\nName: `a\n[exit 0]\n").piped);
}

TEST(Transcript, AnAddressStandingAloneInOutputIsMarkedWholeThoughWrittenInPieces)
{
    Transcript recorded;
    recorded.addOutput("a[0] = 0x5a");
    recorded.addOutput("3c10\n[1] 0x10 0xZ 10x1 a0x2 0xAB (0xf)\n");
    recorded.addError("0x10\n");
    recorded.addTyped("0x10\n");
    recorded.addOutput("0x");
    recorded.ending = {0, 0};
    recorded.markAddresses();
    EXPECT_EQ(
        "a[0] = \\{0x5a3c10\\}\n\\[1] \\{0x10\\} 0xZ 10x1 a0x2 0xAB (\\{0xf\\})\n! 0x10\n`0x10\n0x\\c\n[exit 0]\n",
        recorded.write());
}

TEST(Transcript, EveryStatusLineReadsBackAsItsEnding)
{
    std::vector<Ending> endings = {{0, 0, true}};
    for (int status = 0; status <= 255; ++status)
        endings.push_back({status, 0});
    for (int signal = 1; signal < 32; ++signal)
        endings.push_back({128 + signal, signal});
    for (const Ending& ending : endings) {
        std::string line = Transcript::describe(ending);
        SCOPED_TRACE(line);
        EXPECT_EQ(ending, Transcript::parse(line + "\n").ending);
    }
    EXPECT_EQ("[signal SIGINT]", Transcript::describe({130, 2}));
    EXPECT_EQ(11, Transcript::signalNumber("SIGSEGV"));
    EXPECT_EQ(0, Transcript::signalNumber("SEGV"));
}

namespace {

// A random session: output and errors in random pieces, of bytes the
// format escapes among plain ones, answers, and at most one ending of the
// input (Ctrl-D, text and Ctrl-D, or Ctrl-C) after which the program only
// writes.
struct RandomSession {
    explicit RandomSession(unsigned seed) : random(seed) {}

    std::string bytes(bool typed)
    {
        static const std::string alphabet = "ab 0x0x9fZ\n\n\\`^!$[\r\t\x01\xff";
        std::string text;
        for (std::size_t n = random() % 12; n > 0; --n) {
            char c = alphabet[random() % alphabet.size()];
            if (!(typed && c == '\n'))
                text += c;
        }
        return text;
    }

    // Plays the session on both.
    void play(Transcript& whole, LiveTranscript& live, std::string& taken)
    {
        bool ended = false;
        for (std::size_t n = random() % 30; n > 0; --n) {
            std::string text = bytes(false);
            switch (random() % (ended ? 2 : 5)) {
            case 0:
                whole.addOutput(text);
                live.addOutput(text);
                break;
            case 1:
                whole.addError(text);
                live.addError(text);
                break;
            case 2:
                text = bytes(true) + "\n";
                whole.addTyped(text);
                live.addTyped(text, false);
                break;
            case 3:
                // Text handed over by Ctrl-D ends the session's input and
                // output here.
                text = random() % 2 == 0 ? bytes(true) : "";
                if (!text.empty())
                    whole.addTyped(text);
                whole.addEndOfInput();
                live.addEndOfInput(text, false);
                ended = true;
                if (!text.empty())
                    n = 1;
                break;
            default:
                text = bytes(true);
                whole.addTyped(text);
                whole.addInterrupt();
                live.addInterrupt(text);
                ended = true;
                break;
            }
            if (random() % 3 == 0)
                taken += live.take();
        }
    }

    std::mt19937 random;
};

}  // namespace

// The page writes a session as it goes; dsdemos-transcript record writes
// it whole.  Both must give the same text, which reads back as written.
TEST(Transcript, ASessionWrittenAsItGoesIsTheSessionWrittenWhole)
{
    for (unsigned seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSession session(seed);
        Transcript whole;
        whole.command = "program";
        LiveTranscript live("program");
        std::string taken;
        session.play(whole, live, taken);
        whole.ending = seed % 3 == 0 ? Ending{0, 0, true} : seed % 3 == 1 ? Ending{130, 2} : Ending{3, 0};
        whole.markAddresses();
        // What Ctrl-C drops is never typed.
        for (std::size_t i = 0; i < whole.entries.size(); ++i)
            whole.piped =
                whole.piped || (whole.entries[i].kind == Entry::Kind::typed &&
                                !TranscriptWriter::typable(whole.text(whole.entries[i])) &&
                                !(i + 1 < whole.entries.size() && whole.entries[i + 1].kind == Entry::Kind::interrupt));
        std::string text = whole.write();
        std::string ending = live.ending(whole.ending);
        taken += live.take();
        ASSERT_EQ(text, live.header().append(taken).append(ending));
        ASSERT_EQ(ending, live.ending(whole.ending)) << "asked for again";
        ASSERT_EQ(text, Transcript::parse(text).write());
    }
}

// What the page hands over that a terminal replay would not see the same:
// answers typed ahead, untypable ones, and text Ctrl-D hands over with
// more typed after it.
TEST(Transcript, ASessionATerminalWouldNotReplayIsWrittenPiped)
{
    struct Case {
        std::string name;
        void (*play)(LiveTranscript&);
        std::string text;
    };
    const std::vector<Case> cases = {
        {"answers at their prompts",
         [](LiveTranscript& t) {
             t.addOutput("N: ");
             t.addTyped("1\t2\n", false);
             t.addOutput("M: ");
         },
         "$ p\nN: `1\t2\nM: \\c\n[waiting]\n"},
        {"an answer typed ahead",
         [](LiveTranscript& t) {
             t.addOutput("N: ");
             t.addTyped("1\n", false);
             t.addTyped("2\n", true);
             t.addOutput("M: ");
         },
         "$ p\n[piped]\nN: `1\n`2\nM: \\c\n[waiting]\n"},
        {"an answer holding a control key", [](LiveTranscript& t) { t.addTyped("1\x1b[A\n", false); },
         "$ p\n[piped]\n`1\\x1b[A\n[waiting]\n"},
        {"Ctrl-D typed ahead",
         [](LiveTranscript& t) {
             t.addTyped("1\n", false);
             t.addEndOfInput("", true);
         },
         "$ p\n[piped]\n`1\n`^D\\c\n[waiting]\n"},
        {"text handed over, then input ended",
         [](LiveTranscript& t) {
             t.addOutput("N: ");
             t.addEndOfInput("42", false);
             t.addEndOfInput("", false);
             t.addOutput("\nEND\n");
         },
         "$ p\nN: `42^D\nEND\n[waiting]\n"},
        {"text handed over at the end of the session",
         [](LiveTranscript& t) {
             t.addOutput("N: ");
             t.addEndOfInput("42", false);
         },
         "$ p\nN: `42^D\\c\n[waiting]\n"},
        {"text handed over, then more typed: one answer",
         [](LiveTranscript& t) {
             t.addOutput("N: ");
             t.addEndOfInput("4", false);
             t.addEndOfInput("2", false);
             t.addTyped("7\n", false);
             t.addOutput("M: ");
         },
         "$ p\n[piped]\nN: `427\nM: \\c\n[waiting]\n"},
        {"text handed over, then output",
         [](LiveTranscript& t) {
             t.addOutput("N: ");
             t.addEndOfInput("4", false);
             t.addOutput("?\n");
             t.addEndOfInput("", false);
         },
         "$ p\n[piped]\nN: ?\n`4^D\\c\n[waiting]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiveTranscript live("p");
        c.play(live);
        std::string text = live.take();
        text += live.ending({0, 0, true});
        text.insert(0, live.header());
        EXPECT_EQ(c.text, text);
        EXPECT_EQ(text, Transcript::parse(text).write());
    }
}

TEST(Transcript, WhatATerminalTypesAsItStands)
{
    const std::vector<std::string> typable = {"", "12\n", "a b\tc\n", "\xc3\xa9\n", std::string(4095, 'x') + "\n"};
    const std::vector<std::string> untypable = {"1\r\n",  std::string("\0\n", 2),       "\x04\n", "\x1b[A\n", "a\x7f\n",
                                                "a\nb\n", std::string(4096, 'x') + "\n"};
    for (const std::string& answer : typable)
        EXPECT_TRUE(TranscriptWriter::typable(answer)) << answer;
    for (const std::string& answer : untypable)
        EXPECT_FALSE(TranscriptWriter::typable(answer)) << answer;
}
