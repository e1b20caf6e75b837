// The locals the element reading's step names, and what a picture reads
// of them.
#pragma once

#include <optional>

#include "pictureStep.h"

STEP_LOCAL(number, int);
STEP_LOCAL(count, int);

#if defined(__EMSCRIPTEN__) || defined(DSDEMOS_PICTURE)

namespace picture {

// Where the reading of an array stands, as the steps of readElement
// leave it: the cells filled, those before the element read next (its
// local `number`, counted from 1), of the `count` it reads; count is 0
// before the first.  A wait names no locals, but the waits of a reading
// fall inside the read of its next element, between two of its steps,
// so what the step before said stands.
struct Reading {
    int filled = 0;
    int count = 0;
};

inline Reading readingNow(const Moment& now)
{
    static Reading last;
    std::optional<int> number = now.local(locals::number);
    std::optional<int> count = now.local(locals::count);
    if (number && count)
        last = {*number - 1, *count};
    return last;
}

}  // namespace picture

#endif
