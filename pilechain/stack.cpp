#include "stack.h"

#include <cstdlib>
#include <iostream>

#include "console.h"

snode* start = nullptr;

void stack::push()
{
    snode* node = new snode;
    if (!console::askInt("\nEnter the number to be insert", node->data)) {
        // Input ended before a value came: nothing is pushed.
        delete node;
        return;
    }
    node->link = start;
    start = node;
}

int stack::pop()
{
    if (start == nullptr) {
        std::cout << "stack is already empty";
        std::exit(EXIT_FAILURE);
    }
    snode* top = start;
    int value = top->data;
    start = top->link;
    delete top;
    return value;
}

// An empty stack lists nothing.
void stack::display() const
{
    for (const snode* node = start; node != nullptr; node = node->link)
        std::cout << "\nno=" << node->data;
}
