// sortchain sessions: what was typed, and what came back on standard
// output and standard error, with the exit status.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string menu =
    "1. Add to head\n"
    "2. Remove from head\n"
    "3. Add node \n"
    "4. Delete node\n"
    "5. Delete all nodes\n"
    "6. Is the list empty?\n"
    "7. Get number of nodes\n"
    "8. Display all nodes\n"
    "9. Quit\n"
    "Select choice: ";

const std::string data = "Enter data: ";

std::string menus(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += menu;
    return text;
}

const std::string x199(199, 'x');
const std::string x200(200, 'x');

}  // namespace

TEST(sortchain, Dialogue)
{
    expectCases(program, {
        {"quit at once", "9\n", menu, "", 0},
        {"end of input at the menu", "", menu, "", 0},
        {"add node keeps ascending order",
         "3\n5\n3\n1\n3\n3\n8\n9\n",
         menu + data + "Node 5 added\n" + menu + data + "Node 1 added\n" + menu + data + "Node 3 added\n" +
             menu + "Node 1: 1\nNode 2: 3\nNode 3: 5\n" + menu,
         "", 0},
        {"add to head writes nothing and ignores order",
         "3\n1\n1\n9\n8\n9\n",
         menu + data + "Node 1 added\n" + menu + data + menu + "Node 1: 9\nNode 2: 1\n" + menu, "", 0},
        {"remove from head, then from an empty list",
         "1\n4\n2\n2\n9\n",
         menu + data + menu + "Removed node from head\n" + menu + menu, "List is empty\n", 0},
        {"delete node on an empty list asks for nothing",
         "4\n9\n", menus(2), "List is empty\n", 0},
        {"add, delete, then delete on the emptied list",
         "3\n42\n4\n42\n4\n9\n",
         menu + data + "Node 42 added\n" + menu + data + "Node 42 deleted\n" + menu + menu,
         "List is empty\n", 0},
        {"delete a value the list does not hold",
         "3\n7\n4\n42\n8\n9\n",
         menu + data + "Node 7 added\n" + menu + data + menu + "Node 1: 7\n" + menu, "Node not found\n", 0},
        {"delete all nodes, also on an empty list",
         "5\n3\n1\n5\n8\n9\n",
         menu + "All nodes deleted\n" + menu + data + "Node 1 added\n" + menu + "All nodes deleted\n" +
             menu + menu,
         "", 0},
        {"is the list empty goes to standard output",
         "6\n3\n1\n6\n9\n",
         menu + "List is empty\n" + menu + data + "Node 1 added\n" + menu + "List is not empty\n" + menu,
         "", 0},
        {"number of nodes after three additions",
         "7\n3\n1\n1\n2\n3\n3\n7\n9\n",
         menu + "No. of nodes: 0\n" + menu + data + "Node 1 added\n" + menu + data + menu + data +
             "Node 3 added\n" + menu + "No. of nodes: 3\n" + menu,
         "", 0},
        {"display of an empty list writes nothing", "8\n9\n", menus(2), "", 0},
        {"choices outside the menu, and not numbers",
         "0\n-1\n10\nabc\n99999999999\n9\n",
         menu + "Invalid choice\n" + menu + "Invalid choice\n" + menu + "Invalid choice\n" + menu +
             "Invalid choice\n" + menu + "Invalid choice\n" + menu,
         "", 0},
        {"the platform's value for a datum that is not a number",
         "3\nabc\n3\n99999999999\n3\n-99999999999\n8\n9\n",
         menu + data + "Node 0 added\n" + menu + data + "Node 2147483647 added\n" + menu + data +
             "Node -2147483648 added\n" + menu + "Node 1: -2147483648\nNode 2: 0\nNode 3: 2147483647\n" + menu,
         "", 0},
        {"a number with more on its token and line",
         "3abc 8\n12xyz 4\n8\n9\n",
         menu + data + "Node 12 added\n" + menu + "Node 1: 12\n" + menu, "", 0},
        {"the rest of the line is dropped, so each answer takes a line",
         "1 5\n3\n8\n9\n", menu + data + menu + "Node 1: 3\n" + menu, "", 0},
        {"199 characters and the line feed are dropped",
         "1" + x199 + "\n7\n8\n9\n", menu + data + menu + "Node 1: 7\n" + menu, "", 0},
        {"only 200 characters are dropped; the rest of the line is the next answer",
         "1" + x200 + "7\n8\n9\n", menu + data + menu + "Node 1: 7\n" + menu, "", 0},
        {"empty lines are skipped", "\n\n3\n\n \t\n4\n8\n9\n",
         menu + data + "Node 4 added\n" + menu + "Node 1: 4\n" + menu, "", 0},
        {"CR LF line ends", "3\r\n5\r\n8\r\n9\r\n",
         menu + data + "Node 5 added\n" + menu + "Node 1: 5\n" + menu, "", 0},
        {"quit while nodes are held", "3\n1\n1\n2\n9\n",
         menu + data + "Node 1 added\n" + menu + data + menu, "", 0},
        {"end of input at enter data adds nothing", "3\n", menu + data, "", 0},
        {"end of input at enter data for add to head", "1\n", menu + data, "", 0},
        {"end of input at enter data for delete", "3\n1\n4\n",
         menu + data + "Node 1 added\n" + menu + data, "", 0},
        {"a last answer without a line end still counts", "3\n5",
         menu + data + "Node 5 added\n" + menu, "", 0},
        {"quit as the last answer without a line end", "9", menu, "", 0},
        {"a lone sign at the very end is an answer, not the end", "3\n-",
         menu + data + "Node 0 added\n" + menu, "", 0},
        {"a lone sign at the very end of a choice", "+", menu + "Invalid choice\n" + menu, "", 0},
    });
}

TEST(sortchain, EachPromptArrivesBeforeItsAnswer)
{
    Session session(program);
    session.expect(menu);
    session.type("3\n");
    session.expect(data);
    session.type("42\n");
    session.expect("Node 42 added\n" + menu);
    session.type("1\n");
    session.expect(data);
    session.type("7\n");
    session.expect(menu);
    session.type("8\n");
    session.expect("Node 1: 7\nNode 2: 42\n" + menu);
    session.type("9\n");
    session.expectEnd("", 0);
}

TEST(sortchain, ErrorsLandRightAfterThePromptBeforeThem)
{
    Session session(program, Child::Streams::merged);
    session.expect(menu);
    session.type("2\n");
    session.expect("List is empty\n" + menu);
    session.type("3\n");
    session.expect(data);
    session.type("5\n");
    session.expect("Node 5 added\n" + menu);
    session.type("4\n");
    session.expect(data);
    session.type("6\n");
    session.expect("Node not found\n" + menu);
    session.type("9\n");
    session.expectEnd("", 0);

    Outcome scripted = run(program, "4\n2\n6\n9\n", Child::Streams::merged);
    EXPECT_EQ(menu + "List is empty\n" + menu + "List is empty\n" + menu + "List is empty\n" + menu,
              scripted.out);
}
