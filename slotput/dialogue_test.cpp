// slotput sessions whose input no terminal can type (a CR before each
// line end), or no transcript can show (answers typed ahead with no line end at the
// end, whose end of input the program meets only later): piped only.  The others are transcripts in sessions/.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string asked = "Enter the length of an array: Enter the array: Enter the integer to be inserted: \n"
                          "Enter the position in the array for insertion: \n";

}  // namespace

TEST(slotput, PipedOnly)
{
    expectCases(program, {
        {"every answer on one line", "3 1 2 3 9 2", asked + "New array\n1\n9\n2\n3\n", "", 0},
        {"CR LF line ends", "3\r\n1 2 3\r\n9\r\n2\r\n", asked + "New array\n1\n9\n2\n3\n", "", 0},
    });
}
