#pragma once

#include "snode.h"

// The top node of the stack; null when the stack is empty.
extern snode* start;

// A stack of ints in linked nodes, without a size limit.  It has no fields
// of its own: its operations work on start.  A pop on an empty stack writes
// its message and ends the program with status 1.
class stack {
public:
    void push();
    int pop();
    void display() const;
};
