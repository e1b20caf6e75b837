/*
 * Keeps the values in items[0] to items[top], so top + 1 is the count, and each operation tests
 * top before it indexes the array.
 */
#include "stack.h"

#include <cstdlib>

#include "StepLocals.h"
#include "console.h"

// The cells are left unset: only those up to top are ever read.
// cppcheck-suppress uninitMemberVar
stack::stack() : top(-1) {}

void stack::push()
{
    SHOW_CALL();
    // With ten cells a full stack has top at 9; one more push would write items[10], past the end.
    if (top == capacity - 1) {
        console::out << "\nThe Stack is Full";
        std::exit(EXIT_FAILURE);
    }
    int value = 0;
    SHOW_WAIT("the number to push");
    if (!console::askInt("Enter the element to be inserted", value))
        return;
    // Reached only with a value read, so input that ends early leaves top unchanged.
    ++top;
    items[top] = value;
    SHOW_STEP("{value} goes into stack[{top}], the new top", value, top);
}

int stack::pop()
{
    SHOW_CALL();
    if (top == -1) {
        console::out << "The stack is empty";
        std::exit(EXIT_FAILURE);
    }
    int value = items[top];
    --top;
    SHOW_STEP("{value} is taken from the top; top moves down to {top}", value, top);
    return value;
}

void stack::traverse() const
{
    SHOW_CALL();
    if (top == -1) {
        console::out << "The Stack is Empty";
        std::exit(EXIT_FAILURE);
    }
    console::out << "Traverse the element";
    // Last in comes first: after pushes of 4 and 7 this writes 7, then 4.
    for (int i = top; i >= 0; --i) {
        SHOW_STEP("i is at stack[{i}]", i);
        console::out << '\n' << items[i];
    }
}
