// slotput sessions: what was typed, and what came back on standard output
// and standard error, with the exit status.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string askLength = "Enter the length of an array: ";
const std::string entry = askLength + "Enter the array: ";
const std::string askValue = "Enter the integer to be inserted: \n";
const std::string askPosition = "Enter the position in the array for insertion: \n";
// Every prompt of a whole dialogue.
const std::string asked = entry + askValue + askPosition;
const std::string outside = "Insertion outside the array ";

std::string error(const std::string& what)
{
    return "slotput: " + what + '\n';
}

}  // namespace

TEST(slotput, Dialogue)
{
    expectCases(program, {
        {"position 1 puts the value first", "3\n1 2 3\n9\n1\n", asked + "New array\n9\n1\n2\n3\n", "", 0},
        {"position 2", "3\n1 2 3\n9\n2\n", asked + "New array\n1\n9\n2\n3\n", "", 0},
        {"position n puts the value before the last", "3\n1 2 3\n9\n3\n",
         asked + "New array\n1\n2\n9\n3\n", "", 0},
        {"position n + 1 appends without a message", "3\n1 2 3\n9\n4\n",
         asked + "New array\n1\n2\n3\n9\n", "", 0},
        {"position n + 2 lists the array as entered", "3\n1 2 3\n9\n5\n",
         asked + outside + "New array\n1\n2\n3\n", "", 0},
        {"position 0 lists the array as entered", "3\n1 2 3\n9\n0\n",
         asked + outside + "New array\n1\n2\n3\n", "", 0},
        {"the lowest int as position", "3\n1 2 3\n9\n-2147483648\n",
         asked + outside + "New array\n1\n2\n3\n", "", 0},
        {"the highest int as position", "3\n1 2 3\n9\n2147483647\n",
         asked + outside + "New array\n1\n2\n3\n", "", 0},
        {"a value equal to an element is not sorted in", "3\n3 2 1\n2\n1\n",
         asked + "New array\n2\n3\n2\n1\n", "", 0},
        {"equal elements", "3\n4 4 5\n4\n3\n", asked + "New array\n4\n4\n4\n5\n", "", 0},
        {"length 0 at position 1 lists the value alone", "0\n9\n1\n", asked + "New array\n9\n", "", 0},
        {"length 0 at position 2 lists nothing", "0\n9\n2\n", asked + outside + "New array\n", "", 0},
        {"a negative length reads no element", "-3\n9\n1\n", asked + "New array\n9\n", "", 0},
        {"length 1 at position 1", "1\n5\n9\n1\n", asked + "New array\n9\n5\n", "", 0},
        {"length 1 at position 2", "1\n5\n9\n2\n", asked + "New array\n5\n9\n", "", 0},
        {"the largest length, inserted first", "9\n1 2 3 4 5 6 7 8 9\n0\n1\n",
         asked + "New array\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n", "", 0},
        {"the largest length fills the last cell", "9\n1 2 3 4 5 6 7 8 9\n0\n10\n",
         asked + "New array\n1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n", "", 0},
        {"the largest length, one past the last cell", "9\n1 2 3 4 5 6 7 8 9\n0\n11\n",
         asked + outside + "New array\n1\n2\n3\n4\n5\n6\n7\n8\n9\n", "", 0},
        {"a length of 10 is refused before the elements", "10\n1 2 3 4 5 6 7 8 9 10\n0\n1\n", askLength,
         error("the length must be at most 9"), 1},
        {"elements on several lines", "3\n1\n2\n\n3\n9\n2\n", asked + "New array\n1\n9\n2\n3\n", "", 0},
        {"every answer on one line", "3 1 2 3 9 2", asked + "New array\n1\n9\n2\n3\n", "", 0},
        {"CR LF line ends", "3\r\n1 2 3\r\n9\r\n2\r\n", asked + "New array\n1\n9\n2\n3\n", "", 0},
        {"a length that is not a number", "three\n1 2 3\n9\n2\n", askLength,
         error("expected an integer for the length"), 1},
        {"a length beyond an int", "99999999999\n", askLength,
         error("the length is out of range (-2147483648 to 2147483647)"), 1},
        {"an element that is not a number", "3\n1 2x 3\n9\n2\n", entry,
         error("expected an integer for element 2 of 3"), 1},
        {"a value that is not a number", "3\n1 2 3\n9.5\n2\n", entry + askValue,
         error("expected an integer for the value to insert"), 1},
        {"a position that is not a number", "3\n1 2 3\n9\nsecond\n", asked,
         error("expected an integer for the position"), 1},
        {"input ends before the length", "", askLength, error("input ended before the length"), 1},
        {"input ends before the last element", "3\n1 2\n",
         entry, error("input ended before element 3 of 3"), 1},
        {"input ends before the value", "3\n1 2 3\n", entry + askValue,
         error("input ended before the value to insert"), 1},
        {"input ends before the position", "3\n1 2 3\n9\n", asked, error("input ended before the position"), 1},
    });
}

TEST(slotput, EachPromptArrivesBeforeItsAnswer)
{
    Session session(program);
    session.expect("Enter the length of an array: ");
    session.type("3\n");
    session.expect("Enter the array: ");
    session.type("1 2\n3\n");
    session.expect("Enter the integer to be inserted: \n");
    session.type("9\n");
    session.expect("Enter the position in the array for insertion: \n");
    session.type("2\n");
    session.expectEnd("New array\n1\n9\n2\n3\n", 0);
}
