// gridecho sessions whose input no terminal can type (a CR before each
// line end): piped only.  The others are transcripts in sessions/.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

}  // namespace

TEST(gridecho, PipedOnly)
{
    expectCases(program, {
        {"a value a line with CR LF, the last without a line end",
         "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9",
         "Enter the array elements: \nThe elements of the array are \n\t1\t2\t3\n\t4\t5\t6\n\t7\t8\t9\n", "", 0},
    });
}
