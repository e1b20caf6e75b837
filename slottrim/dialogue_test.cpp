// slottrim sessions: what was typed, and what came back on standard output
// and standard error, with the exit status.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

// Each case gives its name, the input, the expected standard output, the expected standard error
// and the exit status.
const std::string program = PROGRAM_PATH;

// Neither prompt ends its line, so in piped output the second follows the first directly. A
// failing run is told apart by how far this text got: a bad length leaves askLength alone, a bad
// element leaves entry.
const std::string askLength = "Enter the length of an array: ";
const std::string entry = askLength + "Enter the array: ";
// Everything written before the new array.
const std::string told = entry + "Deleting the element at the last position in the array: \n";

// Errors carry the program's name in front and go to standard error, so they never mix with the
// listing.
std::string error(const std::string& what)
{
    return "slottrim: " + what + '\n';
}

}  // namespace

TEST(slottrim, Dialogue)
{
    // The listing runs to n - 1, so lengths 1, 0 and -2 give the bounds 0, -1 and -3 and leave
    // just the heading. 2147483648 is one more than the largest int.
    expectCases(program, {
        {"the last element goes", "4\n5 6 7 8\n", told + "New array\n5\n6\n7\n", "", 0},
        {"of equal elements only the last goes", "3\n4 4 4\n", told + "New array\n4\n4\n", "", 0},
        {"length 1 leaves an empty array", "1\n5\n", told + "New array\n", "", 0},
        {"length 0 lists nothing", "0\n", told + "New array\n", "", 0},
        {"a negative length reads no element", "-2\n5 6\n", told + "New array\n", "", 0},
        {"the largest length", "100\n" + numbers(1, 100, ' ') + "\n",
         told + "New array\n" + numbers(1, 99, '\n'), "", 0},
        {"a length of 101 is refused before the elements", "101\n" + numbers(1, 101, ' ') + "\n", askLength,
         error("the length must be at most 100"), 1},
        {"elements on several lines, the last without a line end", "3\n1\n2\n3",
         told + "New array\n1\n2\n", "", 0},
        {"a length that is not a number", "-\n", askLength, error("expected an integer for the length"), 1},
        {"an element beyond an int", "3\n1 2147483648 3\n", entry,
         error("element 2 of 3 is out of range (-2147483648 to 2147483647)"), 1},
        {"input ends before the length", " \n", askLength, error("input ended before the length"), 1},
        {"input ends before the last element", "3\n1 2\n",
         entry, error("input ended before element 3 of 3"), 1},
    });
}

// Each answer is typed only after its prompt was expected, an order that piped input cannot check.
TEST(slottrim, EachPromptArrivesBeforeItsAnswer)
{
    Session session(program);
    session.expect("Enter the length of an array: ");
    session.type("3\n");
    session.expect("Enter the array: ");
    session.type("1 2 3\n");
    session.expectEnd("Deleting the element at the last position in the array: \nNew array\n1\n2\n", 0);
}
