// What the tests of both stack programs expect of the dialogue they share:
// its texts, and the cases in which the stack only asks for a value or
// plays no part at all.  Each program brings its push prompt and listings.
#pragma once

#include <string>
#include <vector>

#include "dialogue.h"

namespace stackDialogueCases {

inline const std::string menu =
    "1. PUSH\n"
    "2. POP\n"
    "3. Traverse\n"
    "Enter your choice\n";

inline const std::string ask = "\nDo you wish to continue(Y/N)";
inline const std::string wrong = "\nYou entered Wrong Choice";

// One pass: the menu, what the operation wrote, the continue question.
inline std::string pass(const std::string& written)
{
    return menu + written + ask;
}

inline std::string passes(int count, const std::string& written)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += pass(written);
    return text;
}

inline std::string deleted(int value)
{
    return "\nThe deleted element is" + std::to_string(value);
}

// What is typed to push the values from..to, each pass answered with Y.
inline std::string pushes(int from, int to)
{
    std::string typed;
    for (int value = from; value <= to; ++value)
        typed += "1\n" + std::to_string(value) + "\nY\n";
    return typed;
}

// listed5 is the program's listing of a stack holding just 5.
inline std::vector<Case> cases(const std::string& prompt, const std::string& listed5)
{
    return {
        {"wrong choices 0, 4, -1 and a non-number",
         "0\nY\n4\nY\n-1\nY\nabc\nN\n", passes(4, wrong), "", 0},
        {"a lower-case y ends", "0\ny\n1\n5\n", pass(wrong), "", 0},
        {"any other answer ends", "0\nx\n0\n", pass(wrong), "", 0},
        {"blanks and line feeds before the answer are skipped",
         "0\n \n\t\n  Y\n0\nN\n", passes(2, wrong), "", 0},
        {"only the answer's first character decides", "0\nYY\n", passes(2, wrong), "", 0},
        {"answers may share a line", "1 5 Y 3 N", pass(prompt) + pass(listed5), "", 0},
        {"CR LF line ends", "1\r\n5\r\nY\r\n3\r\nN\r\n", pass(prompt) + pass(listed5), "", 0},
        {"a value that is not a number asks again exactly as before",
         "1\nabc\n99999999999\n1.5\n5\nY\n3\nN\n",
         menu + prompt + prompt + prompt + prompt + ask + pass(listed5), "", 0},
        {"end of input at the choice", "", menu, "", 0},
        {"end of input at the value", "1\n", menu + prompt, "", 0},
        {"end of input at the value after a non-number", "1\nabc", menu + prompt + prompt, "", 0},
        {"end of input at the continue question", "1\n5\n \n", pass(prompt), "", 0},
    };
}

// Over a pipe: each prompt shows before its answer is typed, up to the end
// on popping an empty stack.  listed8 is the listing of a stack holding 8.
inline void expectEachPromptBeforeItsAnswer(const std::string& program, const std::string& prompt,
                                            const std::string& listed8, const std::string& emptyPop)
{
    Session session(program);
    session.expect(menu);
    session.type("1\n");
    session.expect(prompt);
    session.type("8\n");
    session.expect(ask);
    session.type("Y\n");
    session.expect(menu);
    session.type("3\n");
    session.expect(listed8 + ask);
    session.type("Y\n");
    session.expect(menu);
    session.type("2\n");
    session.expect(deleted(8) + ask);
    session.type("Y\n");
    session.expect(menu);
    session.type("2\n");
    session.expectEnd(emptyPop, 1);
}

}  // namespace stackDialogueCases
