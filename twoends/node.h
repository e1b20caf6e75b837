#pragma once

// One element of the queue, linked to its neighbours on both sides.
struct node {
    int data;
    node* link;  // toward the rear end; null at the rear end
    node* back;  // toward the front end; null at the front end
};
