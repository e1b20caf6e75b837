#pragma once

#include "pnode.h"

// The queue itself: a null headNode is an empty queue.  There is no count
// and no tail pointer.
struct priq {
    pnode* headNode;  // the node holding the smallest value
};
