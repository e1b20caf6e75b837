// pilefixed sessions: what was typed, and what came back on standard
// output, with the exit status.

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"
#include "stackDialogueCases.h"

namespace {

using namespace stackDialogueCases;

const std::string program = PROGRAM_PATH;
const std::string prompt = "Enter the element to be inserted";

std::string listing(std::initializer_list<int> topFirst)
{
    std::string text = "Traverse the element";
    for (int value : topFirst)
        text += '\n' + std::to_string(value);
    return text;
}

}  // namespace

TEST(pilefixed, Dialogue)
{
    expectCases(program, cases(prompt, listing({5})));
}

TEST(pilefixed, Stack)
{
    expectCases(program, {
        {"push, then pop reports the value with no blank before it",
         "1\n5\nY\n2\nN\n", pass(prompt) + pass(deleted(5)), "", 0},
        {"the listing goes from the top down, kept from pass to pass",
         pushes(1, 3) + "3\nN\n", passes(3, prompt) + pass(listing({3, 2, 1})), "", 0},
        {"a removed value is no longer listed; the next push takes its place",
         pushes(1, 2) + "2\nY\n1\n7\nY\n3\nN\n",
         passes(2, prompt) + pass(deleted(2)) + pass(prompt) + pass(listing({7, 1})), "", 0},
        {"the int extremes are stored as typed",
         "1\n-2147483648\nY\n1\n+2147483647\nY\n3\nN\n",
         passes(2, prompt) + pass(listing({2147483647, -2147483648})), "", 0},
        {"ten pushes, then the eleventh is refused without asking",
         pushes(1, 10) + "1\n11\n", passes(10, prompt) + menu + "\nThe Stack is Full", "", 1},
        {"a full stack still lists and pops; then a push fits again",
         pushes(1, 10) + "3\nY\n2\nY\n1\n11\nY\n3\nN\n",
         passes(10, prompt) + pass(listing({10, 9, 8, 7, 6, 5, 4, 3, 2, 1})) + pass(deleted(10)) +
             pass(prompt) + pass(listing({11, 9, 8, 7, 6, 5, 4, 3, 2, 1})),
         "", 0},
        {"pop on an empty stack", "2\nY\n", menu + "The stack is empty", "", 1},
        {"traverse on an empty stack", "3\nY\n", menu + "The Stack is Empty", "", 1},
        {"pop once the last value is gone", "1\n4\nY\n2\nY\n2\n",
         pass(prompt) + pass(deleted(4)) + menu + "The stack is empty", "", 1},
        {"traverse once the last value is gone", "1\n4\nY\n2\nY\n3\n",
         pass(prompt) + pass(deleted(4)) + menu + "The Stack is Empty", "", 1},
    });
}

TEST(pilefixed, EachPromptArrivesBeforeItsAnswer)
{
    expectEachPromptBeforeItsAnswer(program, prompt, listing({8}), "The stack is empty");
}
