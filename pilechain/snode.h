#pragma once

// One value of the linked stack.
struct snode {
    int data;
    snode* link;  // the node just below this one; null in the bottom node
};
