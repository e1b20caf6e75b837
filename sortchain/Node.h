#pragma once

// One element of the list.
struct Node {
    int data;
    Node* link;  // the next node; null in the last
};
