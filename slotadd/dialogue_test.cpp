// slotadd sessions: what was typed, and what came back on standard output
// and standard error, with the exit status.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string askLength = "Enter the length of an array: ";
const std::string entry = askLength + "Enter the array: ";
// Every prompt of a whole dialogue.
const std::string asked = entry + "Enter the integer to be inserted: \n";

std::string error(const std::string& what)
{
    return "slotadd: " + what + '\n';
}

}  // namespace

TEST(slotadd, Dialogue)
{
    expectCases(program, {
        {"the value goes after the last element", "3\n1 2 3\n9\n", asked + "New array\n1\n2\n3\n9\n", "", 0},
        {"a value equal to an element is not sorted in", "3\n5 1 3\n1\n",
         asked + "New array\n5\n1\n3\n1\n", "", 0},
        {"length 0 lists the value alone", "0\n9\n", asked + "New array\n9\n", "", 0},
        {"a negative length reads no element", "-1\n9\n", asked + "New array\n9\n", "", 0},
        {"length 1", "1\n5\n9\n", asked + "New array\n5\n9\n", "", 0},
        {"the largest length fills the last cell", "9\n1 2 3 4 5 6 7 8 9\n0\n",
         asked + "New array\n1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n", "", 0},
        {"a length of 10 is refused before the elements", "10\n1 2 3 4 5 6 7 8 9 10\n0\n", askLength,
         error("the length must be at most 9"), 1},
        {"elements on several lines", "3\n1\n2\n3\n9\n", asked + "New array\n1\n2\n3\n9\n", "", 0},
        {"a last answer without a line end", "2 1 2 9", asked + "New array\n1\n2\n9\n", "", 0},
        {"a length that is not a number", "3.0\n1 2 3\n9\n", askLength,
         error("expected an integer for the length"), 1},
        {"an element that is not a number", "3\n1 2 three\n9\n", entry,
         error("expected an integer for element 3 of 3"), 1},
        {"a value that is not a number", "3\n1 2 3\nnine\n", asked,
         error("expected an integer for the value to insert"), 1},
        {"input ends before the length", "\n", askLength, error("input ended before the length"), 1},
        {"input ends before the first element", "3\n", entry, error("input ended before element 1 of 3"), 1},
        {"input ends before the value", "3\n1 2 3\n",
         asked, error("input ended before the value to insert"), 1},
    });
}

TEST(slotadd, EachPromptArrivesBeforeItsAnswer)
{
    Session session(program);
    session.expect("Enter the length of an array: ");
    session.type("2\n");
    session.expect("Enter the array: ");
    session.type("4 5\n");
    session.expect("Enter the integer to be inserted: \n");
    session.type("6\n");
    session.expectEnd("New array\n4\n5\n6\n", 0);
}
