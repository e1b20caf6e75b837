// rankline sessions: what was typed, and what came back on standard output,
// with the exit status.  The program writes nothing on standard error.

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string menu =
    "\n\t******MAIN MENU******\n"
    "1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXIT"
    "Enter you choice\n";

const std::string element = "\nEnter the element: ";
const std::string invalid = "\nInvalid Operation";
const std::string underflow = "\nPriority Queue underflow !";
const std::string emptyFront = "\nEMPTY QUEUE !";
const std::string emptyListing = "\nEMPTY PRIORITY QUEUE !";

// What choice 1 writes for each value inserted, up to the next menu.
std::string inserts(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += menu + element;
    return text;
}

std::string removed(int value)
{
    return "\nElement Removed= " + std::to_string(value);
}

std::string front(int value)
{
    return "\nFront Element = " + std::to_string(value);
}

std::string listing(std::initializer_list<int> values)
{
    std::string text = "\nQUEUE:- ";
    for (int value : values)
        text += " " + std::to_string(value);
    return text;
}

}  // namespace

TEST(rankline, Dialogue)
{
    expectCases(program, {
        {"exit at once", "5\n", menu, "", 0},
        {"end of input at the menu", "", menu, "", 0},
        {"exit while the queue holds values", "1\n3\n1\n4\n5\n", inserts(2) + menu, "", 0},

        {"remove from an empty queue ends the program", "2\n5\n", menu + underflow, "", 1},
        {"front of an empty queue ends the program", "3\n5\n", menu + emptyFront, "", 1},
        {"listing an empty queue ends the program", "4\n5\n", menu + emptyListing, "", 1},
        {"removing the last value empties the queue", "1\n7\n2\n2\n5\n",
         inserts(1) + menu + removed(7) + menu + underflow, "", 1},
        {"front of an emptied queue", "1\n7\n2\n3\n", inserts(1) + menu + removed(7) + menu + emptyFront, "", 1},
        {"listing an emptied queue", "1\n7\n2\n4\n", inserts(1) + menu + removed(7) + menu + emptyListing, "", 1},

        {"duplicates stand together in ascending order", "1\n5\n1\n2\n1\n8\n1\n2\n4\n3\n2\n4\n5\n",
         inserts(4) + menu + listing({2, 2, 5, 8}) + menu + front(2) + menu + removed(2) + menu +
             listing({2, 5, 8}) + menu,
         "", 0},
        {"removals yield the smallest first", "1\n3\n1\n1\n1\n2\n2\n2\n2\n2\n",
         inserts(3) + menu + removed(1) + menu + removed(2) + menu + removed(3) + menu + underflow, "", 1},
        {"negatives are ordered numerically", "1\n0\n1\n-3\n3\n4\n5\n",
         inserts(2) + menu + front(-3) + menu + listing({-3, 0}) + menu, "", 0},
        {"the int extremes", "1\n2147483647\n1\n-2147483648\n1\n0\n1\n+5\n4\n5\n",
         inserts(4) + menu + listing({-2147483648, 0, 5, 2147483647}) + menu, "", 0},
        {"the front twice leaves the queue as it was", "1\n4\n1\n9\n3\n3\n4\n5\n",
         inserts(2) + menu + front(4) + menu + front(4) + menu + listing({4, 9}) + menu, "", 0},

        {"choices outside the menu", "0\n6\n-1\n5\n", menu + invalid + menu + invalid + menu + invalid + menu, "",
         0},
        {"choices that are not numbers", "abc\n1.5\n2x\n99999999999\n5\n",
         menu + invalid + menu + invalid + menu + invalid + menu + invalid + menu, "", 0},
        {"an element that is not a number is asked for again", "1\nabc\n4x\n99999999999\n6\n4\n5\n",
         menu + element + element + element + element + menu + listing({6}) + menu, "", 0},

        {"a choice and an element after a million zeros",
         "1\n" + std::string(1 << 20, '0') + "5\n" + std::string(1 << 20, '0') + "4\n5\n",
         inserts(1) + menu + listing({5}) + menu, "", 0},
        {"several answers on one line", "1 7\n1 3 4 2 4 5\n",
         inserts(2) + menu + listing({3, 7}) + menu + removed(3) + menu + listing({7}) + menu, "", 0},
        {"CR LF line ends", "1\r\n5\r\n4\r\n5\r\n", inserts(1) + menu + listing({5}) + menu, "", 0},
        {"a last answer without a line end still counts", "1\n5\n4", inserts(1) + menu + listing({5}) + menu, "",
         0},
        {"end of input at the element", "1\n", menu + element, "", 0},
        {"end of input after an element that is not a number", "1\nabc\n", menu + element + element, "", 0},
    });
}

TEST(rankline, EachPromptArrivesBeforeItsAnswer)
{
    Session session(program);
    session.expect(menu);
    session.type("1\n");
    session.expect(element);
    session.type("42\n");
    session.expect(menu);
    session.type("1\n");
    session.expect(element);
    session.type("x\n");
    session.expect(element);
    session.type("7\n");
    session.expect(menu);
    session.type("4\n");
    session.expect(listing({7, 42}) + menu);
    session.type("2\n");
    session.expect(removed(7) + menu);
    session.type("2\n");
    session.expect(removed(42) + menu);
    // The fatal message has no line end and the program ends at once; it
    // must reach the reader all the same.
    session.type("3\n");
    session.expectEnd(emptyFront, 1);
}
