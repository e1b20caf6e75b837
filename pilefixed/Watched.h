// What pilefixed's picture reads of main: its stack.  main names
// it in its watch line and picture.cpp reads it, both from this one
// declaration, so that they cannot disagree and still compile.
#pragma once

#include "stack.h"

struct Watched {
    const stack& s;
};
