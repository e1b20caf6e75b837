#pragma once

// One element of the queue.
struct pnode {
    int data;
    pnode* link;  // the next node; null in the last
};
