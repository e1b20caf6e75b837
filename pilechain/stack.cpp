/*
 * Pushes, pops and lists integers by relinking heap nodes at the head, start, so push and pop cost
 * the same at any depth.
 */
#include "stack.h"

#include <cstdlib>

#include "StepLocals.h"
#include "console.h"

snode* start = nullptr;

void stack::push()
{
    SHOW_CALL();
    snode* node = new snode;
    SHOW_WAIT("the number to push");
    if (!console::askInt("\nEnter the number to be insert", node->data)) {
        // Input ended before a value came: nothing is pushed.
        delete node;
        return;
    }
    // This must come before start moves, as start is the only way to reach the old top.
    node->link = start;
    SHOW_STEP("the new node holds {node}; its next is the top", node);
    start = node;
    SHOW_STEP("start, the top, is the new node", node);
}

int stack::pop()
{
    SHOW_CALL();
    if (start == nullptr) {
        console::out << "stack is already empty";
        std::exit(EXIT_FAILURE);
    }
    snode* top = start;
    int value = top->data;
    start = top->link;
    SHOW_STEP("start moves past {top}, which is freed", top);
    // The value and the link were copied out above, because top cannot be read after this.
    delete top;
    return value;
}

// An empty stack lists nothing.
void stack::display() const
{
    SHOW_CALL();
    for (const snode* node = start; node != nullptr; node = node->link) {
        SHOW_STEP("the walk is at {node}", node);
        console::out << "\nno=" << node->data;
    }
}
