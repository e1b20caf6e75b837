#pragma once

#include "node.h"

// A double-ended queue of at most five ints in doubly linked nodes.  The
// size is frontCount + rearCount: each counter only tallies what happened
// at its own end, so either one may fall below zero while the sum is right.
// Each operation asks the user its own question about which end to use.
class dqueue {
public:
    dqueue();
    dqueue(const dqueue&) = delete;
    dqueue& operator=(const dqueue&) = delete;

    void push(int value);
    void pop();
    void display();

private:
    // The page's picture walks the nodes where they stand.
    friend class Picture;

    static constexpr int capacity = 5;

    node* frontEnd;
    node* rearEnd;
    int frontCount;
    int rearCount;
};
