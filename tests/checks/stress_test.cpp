// Each program fed a few hundred generated inputs: valid answers mixed with
// garbage, NUL bytes, invalid UTF-8, numbers far beyond an int, lines of
// 100 kB and CR LF line ends, each cut at some byte; and its representative
// session cut at every byte.  Every run must end in time, with a status its
// program may end with, and with nothing on standard error but the
// program's own messages: a sanitizer report fails it.

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "PipeChild.h"
#include "builtPrograms.h"
#include "pick.h"
#include "sameBytes.h"

namespace {

constexpr std::mt19937::result_type defaultSeed = 20240917;
constexpr int generatedRuns = 250;
constexpr std::size_t longLine = std::size_t{100} * 1024;
constexpr std::chrono::milliseconds runLimit{5000};
constexpr int failuresShown = 3;

// DSDEMOS_STRESS_SEED tries other inputs; the fixed seed keeps a failure
// reproducible.
std::mt19937::result_type seed()
{
    const char* chosen = std::getenv("DSDEMOS_STRESS_SEED");
    return chosen != nullptr ? static_cast<std::mt19937::result_type>(std::strtoul(chosen, nullptr, 10)) : defaultSeed;
}

std::string garbage(std::mt19937& random)
{
    std::string token;
    std::size_t length = std::uniform_int_distribution<std::size_t>(1, 12)(random);
    for (std::size_t i = 0; i < length; ++i)
        token += static_cast<char>(std::uniform_int_distribution<int>('!', '~')(random));
    return token;
}

// One token or line of an input, of every kind a program must survive;
// a valid answer with the given chance.
std::string piece(const Program& program, double valid, std::mt19937& random)
{
    static const std::vector<std::string> nulBytes = {std::string("\0", 1), std::string("1\0", 2),
                                                      std::string("\0\0Y", 3), std::string("a\0b", 3)};
    static const std::vector<std::string> badUtf8 = {"\xff",     "\xc3",     "\xed\xa0\x80",
                                                     "\xfe\xfe", "\xe2\x82", "\xc0\xaf"};
    static const std::vector<std::string> huge = {"2147483648",
                                                  "-2147483649",
                                                  "99999999999",
                                                  "-99999999999999999999",
                                                  "1" + std::string(40, '0'),
                                                  "4294967297",
                                                  "1e999",
                                                  "-1e-999",
                                                  "340282366920938463463374607431768211457"};
    if (std::bernoulli_distribution(valid)(random))
        return validAnswer(program, random);
    int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (kind < 4)
        return garbage(random);
    if (kind < 6)
        return pick(nulBytes, random);
    if (kind < 8)
        return pick(badUtf8, random);
    return pick(huge, random);
}

std::string separator(std::mt19937& random)
{
    static const std::vector<std::string> separators = {"\n", "\n", "\r\n", " ", " ", "\t", "\n\n", "\r"};
    return pick(separators, random);
}

std::vector<std::string> tokens(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    std::string token;
    while (in >> token)
        all.push_back(token);
    return all;
}

// The n-th generated input.  A third are one of the program's sessions
// with some answers changed and some added, so that they reach deep into
// its dialogue; the rest are answers and garbage, valid answers more or
// less often.  Every tenth holds a line of 100 kB; half are cut at a byte.
std::string generated(const Program& program, int n, std::mt19937& random)
{
    std::vector<std::string> pieces;
    if (n % 3 == 0) {
        for (const std::string& token : tokens(pick(program.sessions, random).answers)) {
            pieces.push_back(std::bernoulli_distribution(0.85)(random) ? token : piece(program, 0.5, random));
            if (std::bernoulli_distribution(0.1)(random))
                pieces.push_back(piece(program, 0.5, random));
        }
    } else {
        double valid = n % 3 == 1 ? 0.9 : 0.6;
        int count = std::uniform_int_distribution<int>(1, 60)(random);
        for (int i = 0; i < count; ++i)
            pieces.push_back(piece(program, valid, random));
    }
    if (n % 10 == 0 && !pieces.empty()) {
        static const std::vector<char> fillers = {'x', '9', 'a', ' ', '-'};
        std::size_t at = std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random);
        pieces[at] = std::string(longLine, pick(fillers, random));
    }
    std::string input;
    for (const std::string& one : pieces)
        input += one + separator(random);
    if (std::bernoulli_distribution(0.5)(random))
        input.resize(std::uniform_int_distribution<std::size_t>(0, input.size())(random));
    return input;
}

// Shows an input as escaped text, cut short when long.
std::string shown(const std::string& input)
{
    constexpr std::size_t most = 400;
    std::string text = visible(input, 0, most);
    if (input.size() > most)
        text += " (" + std::to_string(input.size()) + " bytes)";
    return text;
}

class Runs {
public:
    explicit Runs(const Built& built) : built(built) {}

    // Runs one input; a failure is reported with its input saved to a file.
    void check(const std::string& what, const std::string& input)
    {
        PipeChild child(built.path);
        child.send(input);
        Outcome got = child.finish(runLimit);
        std::string wrong = judge(*built.row, got.timedOut, got.status, got.err);
        if (wrong.empty())
            return;
        hung = hung || got.timedOut;
        ++failures;
        std::string saved = "stress-" + built.row->name + "-" + std::to_string(failures) + ".input";
        std::ofstream(saved, std::ios::binary) << input;
        ADD_FAILURE() << built.row->name << ", " << what << " (seed " << seed() << "): " << wrong
                      << "\n  input (saved as " << saved << "): " << shown(input)
                      << "\n  standard error: " << shown(got.err);
    }

    // A program that has hung once, or failed as often as is shown, has
    // said what it will: running on would only cost the run limit again
    // and again.
    bool over() const { return hung || failures >= failuresShown; }

private:
    const Built& built;
    int failures = 0;
    bool hung = false;
};

}  // namespace

TEST(Stress, GeneratedInputs)
{
    for (const Built& built : chosenPrograms()) {
        std::mt19937 random(seed());
        Runs runs(built);
        for (int n = 0; n < generatedRuns && !runs.over(); ++n)
            runs.check("generated input " + std::to_string(n), generated(*built.row, n, random));
    }
}

TEST(Stress, TheRepresentativeSessionCutAtEveryByte)
{
    for (const Built& built : chosenPrograms()) {
        Runs runs(built);
        const std::string& session = built.row->sessions.front().answers;
        for (std::size_t cut = 0; cut <= session.size() && !runs.over(); ++cut)
            runs.check("its session cut after " + std::to_string(cut) + " bytes", session.substr(0, cut));
    }
}
