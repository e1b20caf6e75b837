// slotadd sessions that no transcript can show (answers typed ahead with
// no line end at the end, whose end of input the program meets only
// later): piped only.  The others are transcripts in sessions/.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string asked = "Enter the length of an array: Enter the array: Enter the integer to be inserted: \n";

}  // namespace

TEST(slotadd, PipedOnly)
{
    expectCases(program, {
        {"a last answer without a line end", "2 1 2 9", asked + "New array\n1\n2\n9\n", "", 0},
    });
}
