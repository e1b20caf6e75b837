// namering sessions: what was typed, and what came back, with the exit
// status.  Unless a row says otherwise, the ring is Ann, Bob, Cy.

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string menu =
    "\nEnter 1: create the list: "
    "\nEnter 2: insert in the begining the list: "
    "\nEnter 3: insert after a node in the list: "
    "\nEnter 4: insert before a node in the list: "
    "\nEnter 5: insert in the end of the list: "
    "\nEnter 6: delete the list: "
    "\nEnter 7: display the list: "
    "\nEnter 8: END: "
    "\nEnter your choice";

// The end at the menu, by entry 8 or by end of input.
const std::string quit = menu + "END";

const std::string create = "Enter/name/word/text: To quit enter*\n";
const std::string inserted = "Enter node/name to be inserted\n";
const std::string lookedAfter = "Enter node/name after which new node to be inserted\n";
const std::string lookedBefore = "Enter node/name before which new node to be inserted\n";
// Both prompts of an insertion after or before a named record.
const std::string after = lookedAfter + inserted;
const std::string before = lookedBefore + inserted;
const std::string atEnd = "Enter node/name to be inserted at the end of the list\n";
const std::string deleted = "Enter node/name to be deleted\n";
const std::string notFound = "\nNode does not exist in the list\n";

const std::string abc = "1\nAnn Bob Cy *\n";

// What a run of choices writes: the menu, then what each choice wrote.
std::string shown(std::initializer_list<std::string> outputs)
{
    std::string text;
    for (const std::string& output : outputs)
        text += menu + output;
    return text;
}

std::string listing(std::initializer_list<std::string> names)
{
    std::string text;
    for (const std::string& name : names)
        text += '\n' + name;
    return text + "\nNumber of nodes = " + std::to_string(names.size());
}

const std::string n79(79, 'n');

}  // namespace

TEST(namering, Menu)
{
    expectCases(program, {
        {"END at once, with no line end", "8\n", quit, "", 0},
        {"end of input at the menu", "", quit, "", 0},
        {"END as the last answer without a line end", "8", quit, "", 0},
        {"choices outside the menu and not numbers show the menu again",
         "0\n9\n-3\nabc\n1.5\n99999999999\n8\n", shown({"", "", "", "", "", ""}) + quit, "", 0},
        {"several choices on one line", "7 7 8", shown({listing({}), listing({})}) + quit, "", 0},
        {"listing before any ring", "7\n8\n", shown({listing({})}) + quit, "", 0},
        {"a last choice without a line end still counts", abc + "7",
         shown({create, listing({"Ann", "Bob", "Cy"})}) + quit, "", 0},
    });
}

TEST(namering, Create)
{
    expectCases(program, {
        {"names on one line", abc + "7\n8\n", shown({create, listing({"Ann", "Bob", "Cy"})}) + quit, "", 0},
        {"names on lines of their own", "1\nAnn\nBob\nCy\n*\n7\n8\n",
         shown({create, listing({"Ann", "Bob", "Cy"})}) + quit, "", 0},
        {"CR LF line ends", "1\r\nAnn\r\nBob\r\n*\r\n7\r\n8\r\n",
         shown({create, listing({"Ann", "Bob"})}) + quit, "", 0},
        {"a first star is a name", "1\n* Ann *\n7\n8\n", shown({create, listing({"*", "Ann"})}) + quit, "", 0},
        {"a star inside a token is a name", "1\nAnn a* *b ** *\n7\n8\n",
         shown({create, listing({"Ann", "a*", "*b", "**"})}) + quit, "", 0},
        {"a null byte inside a token makes it a name, cut there, not the closing star",
         std::string("1\nA *\0x B *\n7\n8\n", 16), shown({create, listing({"A", "*", "B"})}) + quit, "", 0},
        {"repeated names are records of their own", "1\nAnn Ann Bob Ann *\n7\n8\n",
         shown({create, listing({"Ann", "Ann", "Bob", "Ann"})}) + quit, "", 0},
        {"a second entry 1 replaces the ring", abc + "1\nDan Eve *\n7\n8\n",
         shown({create, create, listing({"Dan", "Eve"})}) + quit, "", 0},
        {"names cut to 79 characters, the rest never a name", "1\n" + n79 + " " + n79 + "xyz *\n7\n8\n",
         shown({create, listing({n79, n79})}) + quit, "", 0},
        {"end of input before the first name", "1\n", shown({create}) + "END", "", 0},
        {"end of input before the closing star", "1\nAnn Bob", shown({create}) + "END", "", 0},
        {"end of input in a second create", abc + "1\nDan", shown({create, create}) + "END", "", 0},
    });
}

TEST(namering, Insertions)
{
    expectCases(program, {
        {"at the beginning, then at the end", abc + "2\nDan\n5\nEve\n7\n8\n",
         shown({create, inserted, atEnd, listing({"Dan", "Ann", "Bob", "Cy", "Eve"})}) + quit, "", 0},
        {"at the beginning of an empty ring", "2\nDan\n7\n6\nDan\n7\n8\n",
         shown({inserted, listing({"Dan"}), deleted, listing({})}) + quit, "", 0},
        {"at the end of an empty ring", "5\nDan\n7\n8\n", shown({atEnd, listing({"Dan"})}) + quit, "", 0},
        {"after the first", abc + "3\nAnn\nDan\n7\n8\n",
         shown({create, after, listing({"Ann", "Dan", "Bob", "Cy"})}) + quit, "", 0},
        {"after the last, then at the end", abc + "3\nCy\nDan\n5\nEve\n7\n8\n",
         shown({create, after, atEnd, listing({"Ann", "Bob", "Cy", "Dan", "Eve"})}) + quit, "", 0},
        {"after the name of a ring of one, then at the end", "1\nAnn *\n3\nAnn Bob\n5\nCy\n7\n8\n",
         shown({create, after, atEnd, listing({"Ann", "Bob", "Cy"})}) + quit, "", 0},
        {"before the first, then at the end", abc + "4\nAnn\nDan\n5\nEve\n7\n8\n",
         shown({create, before, atEnd, listing({"Dan", "Ann", "Bob", "Cy", "Eve"})}) + quit, "", 0},
        {"before the middle", abc + "4\nBob\nDan\n7\n8\n",
         shown({create, before, listing({"Ann", "Dan", "Bob", "Cy"})}) + quit, "", 0},
        {"before the last, which stays last", abc + "4\nCy\nDan\n5\nEve\n7\n8\n",
         shown({create, before, atEnd, listing({"Ann", "Bob", "Dan", "Cy", "Eve"})}) + quit, "", 0},
        {"after and before a missing name, after both prompts", abc + "3\nZed\nDan\n4\nZed\nDan\n7\n8\n",
         shown({create, after + notFound, before + notFound, listing({"Ann", "Bob", "Cy"})}) + quit, "", 0},
        {"before a missing name in a ring of one", "1\nAnn *\n4\nBob\nDan\n7\n8\n",
         shown({create, before + notFound, listing({"Ann"})}) + quit, "", 0},
        {"after and before on an empty ring", "3\nAnn\nDan\n4\nAnn\nDan\n7\n8\n",
         shown({after + notFound, before + notFound, listing({})}) + quit, "", 0},
        {"after and before the first of a name held twice", "1\nAnn Bob Ann *\n3\nAnn X\n4\nAnn Y\n7\n8\n",
         shown({create, after, before, listing({"Y", "Ann", "X", "Bob", "Ann"})}) + quit, "", 0},
        {"letter case matters", abc + "3\nann\nDan\n4\nCY\nDan\n7\n8\n",
         shown({create, after + notFound, before + notFound, listing({"Ann", "Bob", "Cy"})}) + quit, "", 0},
        {"a new name cut to 79 characters", "2\n" + n79 + "xyz\n7\n8\n",
         shown({inserted, listing({n79})}) + quit, "", 0},
    });
}

TEST(namering, Deletion)
{
    expectCases(program, {
        {"the first, then at the beginning", abc + "6\nAnn\n7\n2\nDan\n7\n8\n",
         shown({create, deleted, listing({"Bob", "Cy"}), inserted, listing({"Dan", "Bob", "Cy"})}) + quit, "", 0},
        {"the middle", abc + "6\nBob\n7\n8\n", shown({create, deleted, listing({"Ann", "Cy"})}) + quit, "", 0},
        {"the last, then at the end", abc + "6\nCy\n7\n5\nDan\n7\n8\n",
         shown({create, deleted, listing({"Ann", "Bob"}), atEnd, listing({"Ann", "Bob", "Dan"})}) + quit, "", 0},
        {"the only record", "1\nAnn *\n6\nAnn\n7\n8\n", shown({create, deleted, listing({})}) + quit, "", 0},
        {"a missing name", abc + "6\nZed\n7\n8\n",
         shown({create, deleted + notFound, listing({"Ann", "Bob", "Cy"})}) + quit, "", 0},
        {"on an empty ring", "6\nAnn\n8\n", shown({deleted + notFound}) + quit, "", 0},
        {"the first of a name held twice", "1\nAnn Bob Ann *\n6\nAnn\n7\n8\n",
         shown({create, deleted, listing({"Bob", "Ann"})}) + quit, "", 0},
        {"letter case matters", abc + "6\nann\n8\n", shown({create, deleted + notFound}) + quit, "", 0},
        {"a name looked for is cut to 79 characters too", "1\n" + n79 + " *\n6\n" + n79 + "xyz\n7\n8\n",
         shown({create, deleted, listing({})}) + quit, "", 0},
    });
}

TEST(namering, EndOfInputAtAPromptEndsWithoutTheOperation)
{
    expectCases(program, {
        {"at the beginning", abc + "2\n", shown({create, inserted}) + "END", "", 0},
        {"after, at the first prompt", abc + "3\n", shown({create, lookedAfter}) + "END", "", 0},
        {"after, at the second prompt", abc + "3\nZed\n", shown({create, after}) + "END", "", 0},
        {"before, at the first prompt", abc + "4\n", shown({create, lookedBefore}) + "END", "", 0},
        {"before, at the second prompt", abc + "4\nZed", shown({create, before}) + "END", "", 0},
        {"at the end", abc + "5\n", shown({create, atEnd}) + "END", "", 0},
        {"delete", abc + "6\n", shown({create, deleted}) + "END", "", 0},
        {"delete on an empty ring", "6\n \n", shown({deleted}) + "END", "", 0},
    });
}

TEST(namering, EachPromptArrivesBeforeItsAnswer)
{
    Session session(program);
    session.expect(menu);
    session.type("1\n");
    session.expect(create);
    session.type("Ann\nBob *\n");
    session.expect(menu);
    session.type("3\n");
    session.expect(lookedAfter);
    session.type("Ann\n");
    session.expect(inserted);
    session.type("Dan\n");
    session.expect(menu);
    session.type("6\n");
    session.expect(deleted);
    session.type("Zed\n");
    session.expect(notFound + menu);
    session.type("7\n");
    session.expect(listing({"Ann", "Dan", "Bob"}) + menu);
    session.type("8\n");
    session.expectEnd("END", 0);
}
