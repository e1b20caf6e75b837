// twoends sessions: what was typed, what came back on standard output, and
// the exit status, which is 1 however the program ends.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string menu = "1.INSERT  2.DELETE  3.DISPLAU  4.EXIT\n Enter ur choice:";
const std::string element = "enter element";
const std::string addAt = " Add element 1.FIRST 2.LAST\n enter ur choice:";
const std::string deleteAt = "Delete 1.First Node 2.Last Node\n Enter ur choice:";
const std::string listFrom = "display from 1.Staring 2.Ending\n Enter ur choice";
const std::string overflow = "dqueue overflow";
const std::string deleteUnderflow = "\nDqueue under flow";
const std::string listUnderflow = "under flow";

// An addition to the empty queue asks no end question; any other does.
const std::string addToEmpty = menu + element;
const std::string addAsked = menu + element + addAt;
const std::string removal = menu + deleteAt;
const std::string listing = menu + listFrom;

std::string times(int count, const std::string& text)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

// 3, then 2 and 4 at the front, 1 and 5 at the rear: 4 2 3 1 5.
const std::string fill = "1 3\n1 2 1\n1 1 2\n1 4 1\n1 5 2\n";
const std::string filled = addToEmpty + times(4, addAsked);

}  // namespace

TEST(twoends, Dialogue)
{
    expectCases(program, {
        {"the exit entry writes nothing more and reports 1", "4\n", menu, "", 1},
        {"end of input at the menu", "", menu, "", 1},
        {"exit as the last answer without a line end", "4", menu, "", 1},
        {"exit while elements are held", "1\n5\n1\n6\n2\n4\n", addToEmpty + addAsked + menu, "", 1},
        {"the first addition asks no end question; listing from both ends",
         "1\n10\n1\n20\n1\n1\n30\n2\n3\n1\n3\n2\n4\n",
         addToEmpty + addAsked + addAsked + listing + "20 10 30 " + listing + "30 10 20 " + menu, "", 1},
        {"answers 2, 0, 7 and a non-number mean the rear end",
         "1 1\n1 2 2\n1 3 0\n1 4 7\n1 5 x\n3 1\n3 0\n3 7\n3 x\n2 2\n2 0\n2 7\n2 x\n3 1\n4\n",
         addToEmpty + times(4, addAsked) + listing + "1 2 3 4 5 " + listing + "5 4 3 2 1 " + listing +
             "5 4 3 2 1 " + listing + "5 4 3 2 1 " + times(4, removal) + listing + "1 " + menu,
         "", 1},
        {"the sixth element is refused after enter element was still read",
         fill + "1\n6\n3\n1\n4\n",
         filled + addToEmpty + overflow + listing + "4 2 3 1 5 " + menu, "", 1},
        {"a removal at either end makes room for exactly one more",
         fill + "2 1\n1 6 1\n1 7\n2 2\n1 8 2\n1 9\n3 1\n4\n",
         filled + removal + addAsked + addToEmpty + overflow + removal + addAsked + addToEmpty + overflow +
             listing + "6 2 3 1 8 " + menu,
         "", 1},
        {"after a removal each end's walk still ends at the other end",
         fill + "2 1\n3 2\n2 2\n3 1\n4\n",
         filled + removal + listing + "5 1 3 2 " + removal + listing + "2 3 1 " + menu, "", 1},
        {"removal and listing on an empty queue after their question",
         "2\n1\n3\n1\n2\n2\n3\n2\n4\n",
         removal + deleteUnderflow + listing + listUnderflow + removal + deleteUnderflow + listing +
             listUnderflow + menu,
         "", 1},
        {"removing the only element at the front empties the queue",
         "1 9\n2 1\n3 1\n2 1\n1 8\n3 1\n4\n",
         addToEmpty + removal + listing + listUnderflow + removal + deleteUnderflow + addToEmpty + listing +
             "8 " + menu,
         "", 1},
        {"removing the only element at the rear empties the queue",
         "1 9\n2 2\n3 2\n2 2\n1 8\n3 2\n4\n",
         addToEmpty + removal + listing + listUnderflow + removal + deleteUnderflow + addToEmpty + listing +
             "8 " + menu,
         "", 1},
        {"the front counter below zero: the queue is empty and takes five again",
         "1 1\n1 2 2\n2 1\n2 1\n3 1\n2 1\n" + fill + "1 6\n3 1\n3 2\n4\n",
         addToEmpty + addAsked + removal + removal + listing + listUnderflow + removal + deleteUnderflow +
             filled + addToEmpty + overflow + listing + "4 2 3 1 5 " + listing + "5 1 3 2 4 " + menu,
         "", 1},
        {"the rear counter below zero: the queue is empty and takes five again",
         "1 1\n1 2 1\n2 2\n2 2\n3 2\n2 2\n" + fill + "1 6\n3 1\n4\n",
         addToEmpty + addAsked + removal + removal + listing + listUnderflow + removal + deleteUnderflow +
             filled + addToEmpty + overflow + listing + "4 2 3 1 5 " + menu,
         "", 1},
        {"choices outside the menu and non-numbers show the menu again",
         "3\n1\nabc\n0\n5\n-1\n99999999999\n1.5\n4\n", listing + listUnderflow + times(7, menu), "", 1},
        {"an element that is not a number is asked for again",
         "1\nabc\n12x\n99999999999\n7\n3\n1\n4\n",
         menu + times(4, element) + listing + "7 " + menu, "", 1},
        {"several answers on one line", "1 5 1 6 1 1 7 2 3 1 4",
         addToEmpty + addAsked + addAsked + listing + "6 5 7 " + menu, "", 1},
        {"the int extremes are listed in plain decimal", "1 -2147483648 1 2147483647 2 3 1 4",
         addToEmpty + addAsked + listing + "-2147483648 2147483647 " + menu, "", 1},
        {"CR LF line ends", "1\r\n5\r\n1\r\n6\r\n1\r\n3\r\n1\r\n4\r\n",
         addToEmpty + addAsked + listing + "6 5 " + menu, "", 1},
        {"end of input at enter element", "1\n", addToEmpty, "", 1},
        {"end of input at enter element asked again", "1\nabc", addToEmpty + element, "", 1},
        {"end of input at enter element of a full queue refuses nothing", fill + "1\n", filled + addToEmpty,
         "", 1},
        {"end of input at the add question", "1 5\n1 6\n", addToEmpty + addAsked, "", 1},
        {"end of input at the delete question of an empty queue", "2\n", removal, "", 1},
        {"end of input at the delete question", "1 5\n2\n", addToEmpty + removal, "", 1},
        {"end of input at the listing question of an empty queue", "3\n", listing, "", 1},
        {"end of input at the listing question", "1 5\n3\n", addToEmpty + listing, "", 1},
    });
}

TEST(twoends, EachQuestionArrivesBeforeItsAnswer)
{
    Session session(program);
    session.expect(menu);
    session.type("1\n");
    session.expect(element);
    session.type("10\n");
    session.expect(menu);
    session.type("1\n");
    session.expect(element);
    session.type("20\n");
    session.expect(addAt);
    session.type("1\n");
    session.expect(menu);
    session.type("3\n");
    session.expect(listFrom);
    session.type("2\n");
    session.expect("10 20 " + menu);
    session.type("2\n");
    session.expect(deleteAt);
    session.type("1\n");
    session.expect(menu);
    session.type("3\n");
    session.expect(listFrom);
    session.type("1\n");
    session.expect("10 " + menu);
    session.type("4\n");
    session.expectEnd("", 1);
}
