// gridecho sessions: nine values typed, the table that comes back.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string prompt = "Enter the array elements: \n";
const std::string heading = "The elements of the array are \n";

// The table of 1 to 9, a tab before each value.
const std::string oneToNine = "\t1\t2\t3\n\t4\t5\t6\n\t7\t8\t9\n";

std::string failure(const std::string& what)
{
    return "gridecho: " + what + "\n";
}

}  // namespace

TEST(gridecho, Dialogue)
{
    expectCases(program, {
        {"1 to 9 on one line", "1 2 3 4 5 6 7 8 9\n", prompt + heading + oneToNine, "", 0},
        {"1 to 9 a row a line", "1 2 3\n4 5 6\n7 8 9\n", prompt + heading + oneToNine, "", 0},
        {"a value a line with CR LF, the last without a line end",
         "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", prompt + heading + oneToNine, "", 0},
        {"signs and the extremes of an int",
         "-1 0 +5\n2147483647 -2147483648 007\n-0 10 -10\n",
         prompt + heading + "\t-1\t0\t5\n\t2147483647\t-2147483648\t7\n\t0\t10\t-10\n", "", 0},
        {"what follows the ninth value is never read", "1 2 3 4 5 6 7 8 9 ten\n",
         prompt + heading + oneToNine, "", 0},
        {"a value that is not an integer", "1 2 3 4 five 6 7 8 9\n", prompt,
         failure("expected an integer for element 5 of 9"), 1},
        {"a value too large for an int", "1 2 3 4 5 6 7 8 2147483648\n", prompt,
         failure("element 9 of 9 is out of range (-2147483648 to 2147483647)"), 1},
        {"input ends after eight values", "1 2 3\n4 5 6\n7 8\n", prompt,
         failure("input ended before element 9 of 9"), 1},
        {"no input at all", "", prompt, failure("input ended before element 1 of 9"), 1},
    });
}

TEST(gridecho, PromptArrivesBeforeTheValues)
{
    Session session(program);
    session.expect(prompt);
    session.type("1 2 3\n4 5 6\n7 8 9\n");
    session.expectEnd(heading + oneToNine, 0);
}
