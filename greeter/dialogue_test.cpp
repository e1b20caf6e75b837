// greeter: the three texts run together, and a failure to write them.

#include <cstdio>
#include <string>

#include <sys/wait.h>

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
    std::string command = "'" + program + "' 2>&1 >/dev/full </dev/null";
    FILE* errors = ::popen(command.c_str(), "r");
    ASSERT_NE(nullptr, errors);
    std::string err;
    char block[256];
    while (std::fgets(block, sizeof block, errors) != nullptr)
        err += block;
    int status = ::pclose(errors);
    EXPECT_EQ("greeter: cannot write standard output: No space left on device\n", err);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(1, WEXITSTATUS(status));
}
