// sumfive sessions: five values typed, their sum with no line end after it.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string prompt = "Enter the array elements: ";

std::string sum(const std::string& value)
{
    return "The sum of array elements are: " + value;
}

std::string failure(const std::string& what)
{
    return "sumfive: " + what + "\n";
}

std::string outOfRange(int element)
{
    return failure("element " + std::to_string(element) + " of 5 is out of range (-2147483648 to 2147483647)");
}

const std::string largest = "2147483647 ";
const std::string smallest = "-2147483648 ";

}  // namespace

TEST(sumfive, Dialogue)
{
    expectCases(program, {
        {"1 to 5", "1 2 3 4 5\n", prompt + sum("15"), "", 0},
        {"negative elements are added with their sign", "-1 -2 -3 -4 5\n", prompt + sum("-5"), "", 0},
        {"a value a line", "10\n20\n30\n40\n50\n", prompt + sum("150"), "", 0},
        {"no line end after the last value", "1 2 3 4 5", prompt + sum("15"), "", 0},
        {"five times the largest int is exact", largest + largest + largest + largest + largest,
         prompt + sum("10737418235"), "", 0},
        {"five times the smallest int is exact", smallest + smallest + smallest + smallest + smallest,
         prompt + sum("-10737418240"), "", 0},
        {"a million zeros before the last value", "1 2 3 4 " + std::string(1 << 20, '0') + "5\n",
         prompt + sum("15"), "", 0},
        {"what follows the fifth value is never read", "1 2 3 4 5 six\n", prompt + sum("15"), "", 0},
        {"a value that is not an integer", "1 2 three 4 5\n", prompt,
         failure("expected an integer for element 3 of 5"), 1},
        {"a fraction is not an integer", "1.5 2 3 4 5\n", prompt,
         failure("expected an integer for element 1 of 5"), 1},
        {"more digits than an int holds", "1 2 3 4 99999999999\n", prompt, outOfRange(5), 1},
        {"one above the largest int", "2147483648 2 3 4 5\n", prompt, outOfRange(1), 1},
        {"one below the smallest int", "1 -2147483649 3 4 5\n", prompt, outOfRange(2), 1},
        {"input ends after four values", "1 2 3 4\n", prompt,
         failure("input ended before element 5 of 5"), 1},
        {"no input at all", "", prompt, failure("input ended before element 1 of 5"), 1},
    });
}

TEST(sumfive, PromptArrivesBeforeTheValues)
{
    Session session(program);
    session.expect(prompt);
    session.type("1 2\n3 4 5\n");
    session.expectEnd(sum("15"), 0);
}
