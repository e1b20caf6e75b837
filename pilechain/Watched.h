// What pilechain's picture reads of main: the top of its stack, start.  main names
// it in its watch line and picture.cpp reads it, both from this one
// declaration, so that they cannot disagree and still compile.
#pragma once

#include "snode.h"

struct Watched {
    snode* const& top;
};
