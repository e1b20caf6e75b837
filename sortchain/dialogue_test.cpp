// sortchain sessions whose input no terminal can type (a CR before each
// line end): piped only.  The others are transcripts in sessions/.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string menu =
    "1. Add to head\n"
    "2. Remove from head\n"
    "3. Add node \n"
    "4. Delete node\n"
    "5. Delete all nodes\n"
    "6. Is the list empty?\n"
    "7. Get number of nodes\n"
    "8. Display all nodes\n"
    "9. Quit\n"
    "Select choice: ";

}  // namespace

TEST(sortchain, PipedOnly)
{
    expectCases(program, {
        {"CR LF line ends", "3\r\n5\r\n8\r\n9\r\n",
         menu + "Enter data: Node 5 added\n" + menu + "Node 1: 5\n" + menu, "", 0},
    });
}
