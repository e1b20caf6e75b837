// A program's sessions, each a transcript in its folder's transcripts/, and
// the example sessions of its man page, each replayed twice: piped all at
// once, and answer by answer at a terminal (but a piped transcript, which
// no terminal could type, piped alone).  A failure names the session
// and shows the transcript's place where the program parted from it.
//
// usage: transcripts_test PROGRAM SESSIONS-FOLDER MAN-PAGE

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>

#include <gtest/gtest.h>

#include "Replay.h"
#include "Transcript.h"
#include "manExamples.h"

namespace {

// Short enough that a program that does not answer fails in seconds; the
// output cap is the replay's own.
const Replay::Limits limits = [] {
    Replay::Limits shorter;
    shorter.wait = std::chrono::milliseconds(3000);
    return shorter;
}();

// Set once a replay has run out of time or flooded: the program's other
// sessions would only cost the limit again each, so they are not run.
bool stalled = false;

class Replayed : public ::testing::Test {
public:
    Replayed(std::string program, std::string name, std::string text, bool atTerminal, const Example& flags)
        : program(std::move(program)), name(std::move(name)), text(std::move(text)), atTerminal(atTerminal),
          flags(flags)
    {
    }

    void TestBody() override
    {
        if (stalled)
            GTEST_SKIP() << "not run: an earlier session of this program did not end in time, or wrote without end";
        Transcript transcript;
        try {
            transcript = Transcript::parse(text);
        } catch (const Transcript::Malformed& malformed) {
            FAIL() << name << ":" << malformed.place.line << ":" << malformed.place.column
                   << ": not a transcript: " << malformed.what();
        }
        Replay replay(transcript, name, program, limits);
        if (flags.anyAddress)
            replay.anyAddress();
        Replay::Differences differences = atTerminal ? replay.atTerminal() : replay.piped();
        stalled = stalled || replay.stalled();
        // Where the page shows no exit status, any will do.
        if (flags.anyEnding && !differences.empty() && differences.front().inEnding)
            differences.clear();
        std::string difference = replay.report(differences);
        EXPECT_TRUE(difference.empty()) << difference;
    }

private:
    std::string program;
    std::string name;
    std::string text;
    bool atTerminal;
    Example flags;
};

void add(const std::string& suite, const std::string& test, const std::string& program, const std::string& name,
         const std::string& text, const Example& flags)
{
    for (bool atTerminal : {false, true}) {
        if (atTerminal && !flags.atTerminal)
            continue;
        ::testing::RegisterTest(
            suite.c_str(), (test + (atTerminal ? ".terminal" : ".piped")).c_str(), nullptr, nullptr, __FILE__, __LINE__,
            [=]() -> ::testing::Test* { return new Replayed(program, name, text, atTerminal, flags); });
    }
}

// A transcript marked piped is replayed piped alone; one that cannot be
// read is registered both ways, and each reports it.
Example flagsOf(const std::string& text)
{
    Example flags;
    try {
        flags.atTerminal = !Transcript::parse(text).piped;
    } catch (const Transcript::Malformed&) {
    }
    return flags;
}

std::vector<std::string> transcripts(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            if (name.size() > 2 && name.compare(name.size() - 2, 2, ".t") == 0)
                names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::cerr << "usage: transcripts_test PROGRAM SESSIONS-FOLDER MAN-PAGE\n";
        return 2;
    }
    std::string program = argv[1];
    std::string name = program.substr(program.rfind('/') + 1);
    const std::string folder = std::string(argv[2]) + "/";
    const std::string shownFolder = name + "/transcripts/";
    for (const std::string& file : transcripts(argv[2])) {
        std::ifstream in(folder + file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A test's name takes no '-', which GoogleTest's filters read as "but not".
        std::string test = file.substr(0, file.size() - 2);
        std::replace(test.begin(), test.end(), '-', '_');
        add(name, test, program, shownFolder + file, text.str(), flagsOf(text.str()));
    }
    std::string problem;
    std::vector<Example> examples = manExamples(argv[3], name, problem);
    if (!problem.empty()) {
        std::cerr << problem << "\n";
        return 1;
    }
    for (std::size_t i = 0; i < examples.size(); ++i)
        add(name, "man.example" + std::to_string(i + 1), program, examples[i].name, examples[i].transcript,
            examples[i]);
    return RUN_ALL_TESTS();
}
