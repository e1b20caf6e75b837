// sortchain: a list of integers, added at the head or at their ascending
// place, driven by a nine-entry menu.

#include <iostream>

#include "LinkedList.h"
#include "Watched.h"
#include "console.h"
#include "picture.h"

namespace {

// main acts on this value itself; processChoice has no case for it and would call it invalid.
constexpr int quit = 9;

void printMenu()
{
    console::out << "1. Add to head\n"
                    "2. Remove from head\n"
                    "3. Add node \n"
                    "4. Delete node\n"
                    "5. Delete all nodes\n"
                    "6. Is the list empty?\n"
                    "7. Get number of nodes\n"
                    "8. Display all nodes\n"
                    "9. Quit\n";
}

int getChoice()
{
    console::out << "Select choice: ";
    int choice = 0;
    SHOW_WAIT("the menu choice");
    console::readIntDroppingLine(choice);
    return choice;
}

// A returned 0 may have been typed, so callers ask console::ended() whether to use the value.
int getData()
{
    console::out << "Enter data: ";
    int value = 0;
    SHOW_WAIT("the node's value");
    console::readIntDroppingLine(value);
    return value;
}

// Where input ends at "Enter data: ", the operation is not carried out.
void processChoice(int choice, LinkedList& list)
{
    // Declared ahead of the switch because a case label may not jump past an initialised variable
    // in the same scope.
    int value = 0;
    switch (choice) {
    case 1:
        value = getData();
        if (!console::ended())
            list.addToHead(value);
        break;
    case 2:
        // The return value alone tells an empty list from a removal, so no isEmpty test is needed
        // first.
        if (list.removeFromHead())
            console::out << "Removed node from head\n";
        else
            std::cerr << "List is empty\n";
        break;
    case 3:
        value = getData();
        if (!console::ended()) {
            list.addNode(value);
            console::out << "Node " << value << " added\n";
        }
        break;
    case 4:
        // Tested before the prompt: on an empty list no value is asked for, and the next input is
        // read as a menu choice.
        if (list.isEmpty()) {
            std::cerr << "List is empty\n";
            break;
        }
        value = getData();
        // This leaves only the switch; main asks console::ended() again to leave its loop.
        if (console::ended())
            break;
        if (list.deleteNode(value))
            console::out << "Node " << value << " deleted\n";
        else
            std::cerr << "Node not found\n";
        break;
    case 5:
        list.deleteAllNodes();
        console::out << "All nodes deleted\n";
        break;
    case 6:
        console::out << (list.isEmpty() ? "List is empty" : "List is not empty") << '\n';
        break;
    case 7:
        console::out << "No. of nodes: " << list.getNoOfNodes() << '\n';
        break;
    case 8:
        list.displayAllNodes();
        break;
    // Any number outside 1 to 8 that main passes on lands here; the list stays as it was.
    default:
        console::out << "Invalid choice\n";
        break;
    }
}

}  // namespace

// End of input ends the program as choice 9 does; the list's destructor
// releases every node still held.
int main()
{
    console::start("sortchain");
    LinkedList list;
    // Watched holds a reference to the list, so watch is declared after it and is destroyed before
    // the list frees its nodes.
    picture::Watch watch(Watched{list});
    for (;;) {
        printMenu();
        int choice = getChoice();
        // Tested before processChoice, so a choice is not carried out once input has ended.
        if (choice == quit || console::ended())
            break;
        processChoice(choice, list);
        // Without this second test, input ending at a value prompt would bring up the menu once
        // more.
        if (console::ended())
            break;
    }
    return 0;
}
