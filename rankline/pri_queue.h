#pragma once

#include "priq.h"

// The operations of an ascending priority queue.  The class holds nothing:
// each operation works on the queue it is given, which it keeps ordered from
// its smallest value.  rem, qfront and qsee end the program, with exit
// status 1, when the queue is empty.
class pri_queue {
public:
    int empty(const priq* queue) const;
    int rem(priq* queue) const;
    void insert(priq* queue, int value) const;
    int qfront(const priq* queue) const;
    void qsee(const priq* queue) const;
};
