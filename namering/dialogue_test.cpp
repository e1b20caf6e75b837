// namering sessions whose input no terminal can type (a CR before each
// line end): piped only.  The others are transcripts in sessions/.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string menu =
    "\nEnter 1: create the list: "
    "\nEnter 2: insert in the begining the list: "
    "\nEnter 3: insert after a node in the list: "
    "\nEnter 4: insert before a node in the list: "
    "\nEnter 5: insert in the end of the list: "
    "\nEnter 6: delete the list: "
    "\nEnter 7: display the list: "
    "\nEnter 8: END: "
    "\nEnter your choice";

}  // namespace

TEST(namering, PipedOnly)
{
    expectCases(program, {
        {"CR LF line ends", "1\r\nAnn\r\nBob\r\n*\r\n7\r\n8\r\n",
         menu + "Enter/name/word/text: To quit enter*\n" + menu + "\nAnn\nBob\nNumber of nodes = 2" + menu + "END",
         "", 0},
    });
}
