// slotcut sessions: what was typed, and what came back on standard output
// and standard error, with the exit status.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string askLength = "Enter the length of an array: ";
const std::string entry = askLength + "Enter the array: ";
// Every prompt of a whole dialogue.
const std::string asked = entry + "Enter the position in the array for insertion: \n";
const std::string outside = "Deletion outside the array ";

std::string error(const std::string& what)
{
    return "slotcut: " + what + '\n';
}

}  // namespace

TEST(slotcut, Dialogue)
{
    const std::string hundred = "100\n" + numbers(1, 100, ' ') + "\n";

    expectCases(program, {
        {"position 1 removes the first", "4\n5 6 7 8\n1\n", asked + "New array\n6\n7\n8\n", "", 0},
        {"position 2", "4\n5 6 7 8\n2\n", asked + "New array\n5\n7\n8\n", "", 0},
        {"position n removes the last", "4\n5 6 7 8\n4\n", asked + "New array\n5\n6\n7\n", "", 0},
        {"position n + 1 removes nothing", "4\n5 6 7 8\n5\n",
         asked + outside + "New array\n5\n6\n7\n8\n", "", 0},
        {"position 0 removes nothing", "4\n5 6 7 8\n0\n", asked + outside + "New array\n5\n6\n7\n8\n", "", 0},
        {"the lowest int as position", "4\n5 6 7 8\n-2147483648\n",
         asked + outside + "New array\n5\n6\n7\n8\n", "", 0},
        {"the highest int as position", "4\n5 6 7 8\n2147483647\n",
         asked + outside + "New array\n5\n6\n7\n8\n", "", 0},
        {"of equal elements only the one at the position goes", "4\n7 8 7 9\n3\n",
         asked + "New array\n7\n8\n9\n", "", 0},
        {"length 1 leaves an empty array", "1\n5\n1\n", asked + "New array\n", "", 0},
        {"length 0 has no position inside", "0\n1\n", asked + outside + "New array\n", "", 0},
        {"a negative length reads no element", "-5\n1\n", asked + outside + "New array\n", "", 0},
        {"the largest length, the first removed", hundred + "1\n",
         asked + "New array\n" + numbers(2, 100, '\n'), "", 0},
        {"the largest length, the last removed", hundred + "100\n",
         asked + "New array\n" + numbers(1, 99, '\n'), "", 0},
        {"the largest length, one past the last", hundred + "101\n",
         asked + outside + "New array\n" + numbers(1, 100, '\n'), "", 0},
        {"a length of 101 is refused before the elements", "101\n" + numbers(1, 101, ' ') + "\n1\n", askLength,
         error("the length must be at most 100"), 1},
        {"elements on several lines", "4\n5\n6 7\n8\n2\n", asked + "New array\n5\n7\n8\n", "", 0},
        {"CR LF line ends and no last line end", "4\r\n5 6 7 8\r\n2", asked + "New array\n5\n7\n8\n", "", 0},
        {"a length that is not a number", "four\n", askLength, error("expected an integer for the length"), 1},
        {"an element that is not a number", "4\n-5 6 +7 0x8\n2\n", entry,
         error("expected an integer for element 4 of 4"), 1},
        {"a position that is not a number", "4\n5 6 7 8\n2nd\n", asked,
         error("expected an integer for the position"), 1},
        {"input ends before the length", "", askLength, error("input ended before the length"), 1},
        {"input ends before the second element", "4\n5\n",
         entry, error("input ended before element 2 of 4"), 1},
        {"input ends before the position", "4\n5 6 7 8\n", asked, error("input ended before the position"), 1},
    });
}

TEST(slotcut, EachPromptArrivesBeforeItsAnswer)
{
    Session session(program);
    session.expect("Enter the length of an array: ");
    session.type("4\n");
    session.expect("Enter the array: ");
    session.type("5 6 7 8\n");
    session.expect("Enter the position in the array for insertion: \n");
    session.type("2\n");
    session.expectEnd("New array\n5\n7\n8\n", 0);
}
