// greeter: a failure to write, which no transcript shows.  Its sessions,
// the piped one that gives it answers it never reads included, are
// transcripts in transcripts/.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

}  // namespace

// A full disk is a failure even when all the output waits for the exit.
TEST(greeter, FullDiskIsReportedWithStatusOne)
{
    PipeChild::Setup full;
    full.outputFile = "/dev/full";
    Outcome got = run(program, "", full);
    EXPECT_EQ("", got.out);
    EXPECT_EQ("greeter: cannot write standard output: No space left on device\n", got.err);
    EXPECT_EQ(1, got.status);
}
