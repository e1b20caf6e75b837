// greeter: the three texts run together, and a failure to write them.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string greeting = "Hello!How areyou";

}  // namespace

TEST(greeter, Dialogue)
{
    expectCases(program, {
        {"the three texts run together with no line end", "", greeting, "", 0},
        {"input is never read", "1 2 3\n", greeting, "", 0},
    });
}

// A full disk is a failure even when all the output waits for the exit.
TEST(greeter, FullDiskIsReportedWithStatusOne)
{
    Child::Setup full;
    full.outputFile = "/dev/full";
    Outcome got = run(program, "", full);
    EXPECT_EQ("", got.out);
    EXPECT_EQ("greeter: cannot write standard output: No space left on device\n", got.err);
    EXPECT_EQ(1, got.status);
}
