// tenecho sessions: ten values typed, echoed one a line after the heading.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

// Prompt and heading are kept apart because a session that fails while reading ends after the
// prompt: main writes the heading only once all ten values are in.
const std::string program = PROGRAM_PATH;

const std::string prompt = "Enter the array: ";
const std::string heading = "The entered array is";

// The first value stands right after the heading, on the same line.
const std::string oneToTen = heading + "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";

// The text has to match standard error byte for byte, so the program's name and the line end
// belong to it.
std::string failure(const std::string& what)
{
    return "tenecho: " + what + "\n";
}

}  // namespace

TEST(tenecho, Dialogue)
{
    // Values are compared as printed, not as typed: +4 comes back as 4 and -0 as 0.
    expectCases(program, {
        {"1 to 10 on one line", "1 2 3 4 5 6 7 8 9 10\n", prompt + oneToTen, "", 0},
        {"1 to 10 on several lines", "1 2 3\n4 5 6 7\n\n8 9\n10", prompt + oneToTen, "", 0},
        {"signs and the extremes of an int", "-3 +4 -2147483648 2147483647 0 0 0 0 0 -0\n",
         prompt + heading + "-3\n4\n-2147483648\n2147483647\n0\n0\n0\n0\n0\n0\n", "", 0},
        {"a value that is not an integer", "1 2 3 4 5 6 7 8 9 ten\n", prompt,
         failure("expected an integer for element 10 of 10"), 1},
        {"input ends after nine values", "1 2 3 4 5 6 7 8 9\n", prompt,
         failure("input ended before element 10 of 10"), 1},
        {"no input at all", "", prompt, failure("input ended before element 1 of 10"), 1},
    });
}

TEST(tenecho, PromptArrivesBeforeTheValues)
{
    Session session(program);
    // This stands before type(), so the prompt has to come while no value has been sent yet.
    session.expect(prompt);
    session.type("1 2 3 4 5\n6 7 8 9 10\n");
    session.expectEnd(oneToTen, 0);
}
