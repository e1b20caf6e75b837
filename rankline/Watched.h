// What rankline's picture reads of main: its queue.  main names
// it in its watch line and picture.cpp reads it, both from this one
// declaration, so that they cannot disagree and still compile.
#pragma once

#include "priq.h"

struct Watched {
    const priq& queue;
};
