#pragma once

// A stack of at most ten ints held in an array inside the object; items[0]
// holds the bottom.  A push on a full stack, and a pop or a listing of an
// empty one, write their message and end the program with status 1.
class stack {
public:
    stack();
    void push();
    int pop();
    void traverse() const;

private:
    // The page's picture reads the cells where they stand.
    friend class Picture;

    static constexpr int capacity = 10;

    int items[capacity];
    int top;  // index of the top value; -1 when the stack is empty
};
