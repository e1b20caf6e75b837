// rankline sessions whose input no terminal can type (a CR before each
// line end, a million zeros on one line): piped only.  The others are transcripts in sessions/.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string menu =
    "\n\t******MAIN MENU******\n"
    "1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXIT"
    "Enter you choice\n";

}  // namespace

TEST(rankline, PipedOnly)
{
    expectCases(program, {
        {"CR LF line ends", "1\r\n5\r\n4\r\n5\r\n",
         menu + "\nEnter the element: " + menu + "\nQUEUE:-  5" + menu, "", 0},
        {"a choice and an element after a million zeros",
         "1\n" + std::string(1 << 20, '0') + "5\n" + std::string(1 << 20, '0') + "4\n5\n",
         menu + "\nEnter the element: " + menu + "\nQUEUE:-  5" + menu, "", 0},
    });
}
