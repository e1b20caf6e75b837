// What twoends's picture reads of main: its queue.  main names
// it in its watch line and picture.cpp reads it, both from this one
// declaration, so that they cannot disagree and still compile.
#pragma once

#include "dqueue.h"

struct Watched {
    const dqueue& queue;
};
