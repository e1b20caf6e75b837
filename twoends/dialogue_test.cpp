// twoends sessions whose input no terminal can type (a CR before each
// line end): piped only.  The others are transcripts in sessions/.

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
    });
}
