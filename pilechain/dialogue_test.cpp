// pilechain sessions: what was typed, and what came back on standard
// output, with the exit status.

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"
#include "stackDialogueCases.h"

namespace {

using namespace stackDialogueCases;

const std::string program = PROGRAM_PATH;
const std::string prompt = "\nEnter the number to be insert";

std::string listing(std::initializer_list<int> topFirst)
{
    std::string text;
    for (int value : topFirst)
        text += "\nno=" + std::to_string(value);
    return text;
}

}  // namespace

TEST(pilechain, Dialogue)
{
    expectCases(program, cases(prompt, listing({5})));
}

TEST(pilechain, Stack)
{
    expectCases(program, {
        {"the push prompt begins a line; pop reports with no blank",
         "1\n5\nY\n2\nN\n", pass(prompt) + pass(deleted(5)), "", 0},
        {"the listing goes from the top down, kept from pass to pass",
         pushes(1, 3) + "3\nN\n", passes(3, prompt) + pass(listing({3, 2, 1})), "", 0},
        {"pop returns the last value pushed and leaves the one below",
         pushes(4, 4) + pushes(9, 9) + "2\nY\n3\nN\n",
         passes(2, prompt) + pass(deleted(9)) + pass(listing({4})), "", 0},
        {"more than ten values",
         pushes(1, 12) + "3\nY\n2\nN\n",
         passes(12, prompt) + pass(listing({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1})) + pass(deleted(12)), "", 0},
        {"the int extremes are stored as typed",
         "1\n-2147483648\nY\n1\n+2147483647\nY\n3\nN\n",
         passes(2, prompt) + pass(listing({2147483647, -2147483648})), "", 0},
        {"an empty stack lists nothing", "3\nN\n", pass(""), "", 0},
        {"once emptied, the stack lists nothing and starts afresh",
         "1\n1\nY\n2\nY\n3\nY\n1\n2\nY\n3\nN\n",
         pass(prompt) + pass(deleted(1)) + pass("") + pass(prompt) + pass(listing({2})), "", 0},
        {"pop on an empty stack", "2\nY\n", menu + "stack is already empty", "", 1},
        {"pop once the last value is gone", "1\n4\nY\n2\nY\n2\n",
         pass(prompt) + pass(deleted(4)) + menu + "stack is already empty", "", 1},
    });
}

TEST(pilechain, EachPromptArrivesBeforeItsAnswer)
{
    expectEachPromptBeforeItsAnswer(program, prompt, listing({8}), "stack is already empty");
}
