// rankline: an ascending priority queue of integers behind a five-entry
// menu.  Removal and the front always yield the smallest value held.

#include "Watched.h"
#include "console.h"
#include "picture.h"
#include "pri_queue.h"
#include "priq.h"

priq q;

namespace {

void showMenu()
{
    console::out << "\n\t******MAIN MENU******\n"
                    "1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXIT"
                    "Enter you choice\n";
}

// A choice that is not a number is served as any invalid choice is.
int readChoice()
{
    int choice = 0;
    SHOW_WAIT("the menu choice");
    if (console::readInt(choice) != console::Read::value)
        return 0;
    return choice;
}

}  // namespace

// The program ends on choice 5, at end of input (as choice 5 would, with
// the operation being read for left undone), or inside rem, qfront or qsee
// on an empty queue.  Nodes still held are left to the end of the process.
int main()
{
    console::start("rankline");
    q.headNode = nullptr;
    picture::Watch watch(Watched{q});
    pri_queue queue;
    int value = 0;
    for (;;) {
        showMenu();
        int choice = readChoice();
        if (console::ended())
            return 0;
        // Each operation runs before its text, so an empty queue's message
        // is all that choices 2 and 3 write.
        switch (choice) {
        case 1: {
            SHOW_WAIT("the value to insert");
            if (!console::askInt("\nEnter the element: ", value))
                return 0;
            queue.insert(&q, value);
            break;
        }
        case 2:
            value = queue.rem(&q);
            console::out << "\nElement Removed= " << value;
            break;
        case 3:
            value = queue.qfront(&q);
            console::out << "\nFront Element = " << value;
            break;
        case 4:
            queue.qsee(&q);
            break;
        case 5:
            return 0;
        default:
            console::out << "\nInvalid Operation";
            break;
        }
    }
}
