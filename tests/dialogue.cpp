#include "dialogue.h"

#include <gtest/gtest.h>

#include "sameBytes.h"

namespace {

constexpr std::chrono::milliseconds promptLimit{5000};
constexpr std::chrono::milliseconds endLimit{10000};

}  // namespace

std::string numbers(int from, int to, char after)
{
    std::string text;
    for (int value = from; value <= to; ++value)
        text += std::to_string(value) + after;
    return text;
}

void expectCases(const std::string& program, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE("case: " + c.name);
        Outcome got = run(program, c.input);
        EXPECT_FALSE(got.timedOut) << "the program did not end in time";
        EXPECT_TRUE(sameBytes("standard output", c.out, got.out));
        EXPECT_TRUE(sameBytes("standard error", c.err, got.err));
        EXPECT_EQ(c.status, got.status);
    }
}

Session::Session(const std::string& program, Child::Streams streams) : child(program, streams) {}

void Session::expect(const std::string& bytes)
{
    const std::string& out = child.waitForOutput(seen + bytes.size(), promptLimit);
    std::string arrived = out.substr(seen, bytes.size());
    EXPECT_TRUE(sameBytes("output before the next answer", bytes, arrived));
    seen += arrived.size();
}

void Session::type(const std::string& answer)
{
    child.send(answer);
}

void Session::expectEnd(const std::string& lastOutput, int status, const std::string& errors)
{
    Outcome got = child.finish(endLimit);
    EXPECT_FALSE(got.timedOut) << "the program did not end in time";
    EXPECT_TRUE(sameBytes("output at the end", lastOutput, got.out.substr(std::min(seen, got.out.size()))));
    EXPECT_TRUE(sameBytes("standard error", errors, got.err));
    EXPECT_EQ(status, got.status);
}
