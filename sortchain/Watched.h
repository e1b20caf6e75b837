// What sortchain's picture reads of main: its list.  main names
// it in its watch line and picture.cpp reads it, both from this one
// declaration, so that they cannot disagree and still compile.
#pragma once

#include "LinkedList.h"

struct Watched {
    const LinkedList& list;
};
