// namering sessions whose input no terminal can type (a CR before each
// line end, a null byte), or no transcript can show (answers typed ahead with no line end at the
// end, whose end of input the program meets only later): piped only.  The others are transcripts in sessions/.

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

const std::string quit = menu + "END";
const std::string create = "Enter/name/word/text: To quit enter*\n";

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

}  // namespace

TEST(namering, PipedOnly)
{
    expectCases(program, {
        {"CR LF line ends", "1\r\nAnn\r\nBob\r\n*\r\n7\r\n8\r\n",
         menu + "Enter/name/word/text: To quit enter*\n" + menu + "\nAnn\nBob\nNumber of nodes = 2" + menu + "END",
         "", 0},
        {"several choices on one line", "7 7 8", shown({listing({}), listing({})}) + quit, "", 0},
        {"a null byte inside a token makes it a name, cut there, not the closing star",
         std::string("1\nA *\0x B *\n7\n8\n", 16), shown({create, listing({"A", "*", "B"})}) + quit, "", 0},
    });
}
