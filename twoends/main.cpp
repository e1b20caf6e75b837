// twoends: a double-ended queue of at most five ints, added to, removed
// from and listed at either end through a four-entry menu.  The program
// writes no line end of its own: each step's text runs straight into the
// next one's.

#include <cstdlib>

#include "Watched.h"
#include "console.h"
#include "dqueue.h"
#include "picture.h"

namespace {

constexpr int leave = 4;

// Writes the menu and reads the choice.  A choice that is not a number is
// as good as one outside the menu.  False when input has ended.
bool readChoice(int& choice)
{
    console::out << "1.INSERT  2.DELETE  3.DISPLAU  4.EXIT\n Enter ur choice:";
    SHOW_WAIT("the menu choice");
    console::Read read = console::readInt(choice);
    if (read == console::Read::notNumber)
        choice = 0;
    return read != console::Read::end;
}

}  // namespace

// The exit entry has always reported status 1, and end of input ends the
// program the same way; what the queue still holds is left to the end of
// the process.
int main()
{
    console::start("twoends");
    dqueue queue;
    picture::Watch watch(Watched{queue});
    int choice = 0;
    while (readChoice(choice) && choice != leave) {
        switch (choice) {
        case 1: {
            int value = 0;
            SHOW_WAIT("the value to add");
            if (console::askInt("enter element", value))
                queue.push(value);
            break;
        }
        case 2:
            queue.pop();
            break;
        case 3:
            queue.display();
            break;
        default:
            break;
        }
        // An operation whose question met the end of input did nothing.
        if (console::ended())
            break;
    }
    std::exit(1);
}
