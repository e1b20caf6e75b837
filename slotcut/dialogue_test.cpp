// slotcut sessions whose input no terminal can type (a CR before each
// line end): piped only.  The others are transcripts in sessions/.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string asked =
    "Enter the length of an array: Enter the array: Enter the position in the array for insertion: \n";

}  // namespace

TEST(slotcut, PipedOnly)
{
    expectCases(program, {
        {"CR LF line ends and no last line end", "4\r\n5 6 7 8\r\n2", asked + "New array\n5\n7\n8\n", "", 0},
    });
}
