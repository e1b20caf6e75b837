// What namering's picture reads of main: the ring's first and rear records.  main names
// it in its watch line and picture.cpp reads it, both from this one
// declaration, so that they cannot disagree and still compile.
#pragma once

#include "rec.h"

struct Watched {
    rec* const& firstRecord;
    rec* const& rearRecord;
};
