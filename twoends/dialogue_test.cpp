// twoends sessions whose input no terminal can type (a CR before each
// line end), or no transcript can show (answers typed ahead with no line end at the
// end, whose end of input the program meets only later): piped only.  The others are transcripts in sessions/.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string menu = "1.INSERT  2.DELETE  3.DISPLAU  4.EXIT\n Enter ur choice:";
const std::string addToEmpty = menu + "enter element";
const std::string addAsked = addToEmpty + " Add element 1.FIRST 2.LAST\n enter ur choice:";
const std::string listing = menu + "display from 1.Staring 2.Ending\n Enter ur choice";

}  // namespace

TEST(twoends, PipedOnly)
{
    expectCases(program, {
        {"CR LF line ends", "1\r\n5\r\n1\r\n6\r\n1\r\n3\r\n1\r\n4\r\n",
         addToEmpty + addAsked + listing + "6 5 " + menu, "", 1},
        {"several answers on one line", "1 5 1 6 1 1 7 2 3 1 4",
         addToEmpty + addAsked + addAsked + listing + "6 5 7 " + menu, "", 1},
        {"the int extremes are listed in plain decimal", "1 -2147483648 1 2147483647 2 3 1 4",
         addToEmpty + addAsked + listing + "-2147483648 2147483647 " + menu, "", 1},
    });
}
