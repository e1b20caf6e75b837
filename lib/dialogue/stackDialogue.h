// The menu dialogue both stack programs run: a three-entry menu, one stack
// operation, then the question whether to go on.  Each program brings its
// own class stack, and the operation that lists it, since the two name it
// differently; the stack asks for the value it pushes and writes its own
// messages.
#pragma once

#include "console.h"
#include "pictureStep.h"

namespace stackDialogue {

// Runs the dialogue over s until the continue question gets an answer other
// than "Y" or input ends.  A stack operation that fails ends the program
// itself, so it never comes back here.
template <typename Stack>
void run(Stack& s, void (Stack::*list)() const)
{
    for (;;) {
        console::out << "1. PUSH\n"
                        "2. POP\n"
                        "3. Traverse\n"
                        "Enter your choice\n";
        int choice = 0;
        SHOW_WAIT("the menu choice");
        console::Read read = console::readInt(choice);
        if (read == console::Read::end)
            return;
        // An answer that is not a number is a wrong choice like any other.
        if (read == console::Read::notNumber)
            choice = 0;
        switch (choice) {
        case 1:
            s.push();
            break;
        case 2: {
            int value = s.pop();
            console::out << "\nThe deleted element is" << value;
            break;
        }
        case 3:
            (s.*list)();
            break;
        default:
            console::out << "\nYou entered Wrong Choice";
            break;
        }
        // Input that ends at the push prompt ends the program as an answer
        // other than "Y" would.
        if (console::ended())
            return;
        console::out << "\nDo you wish to continue(Y/N)";
        char answer = 0;
        SHOW_WAIT("whether to go on (Y)");
        if (!console::readChar(answer) || answer != 'Y')
            return;
    }
}

}  // namespace stackDialogue
