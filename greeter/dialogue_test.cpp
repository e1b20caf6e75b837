// greeter: answers it never reads, which only a pipe can give it ahead of
// time, and a failure to write.  Its session is a transcript in sessions/.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string greeting = "Hello!How areyou";

}  // namespace

TEST(greeter, PipedOnly)
{
    expectCases(program, {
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
