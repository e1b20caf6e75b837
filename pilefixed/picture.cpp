// The picture of the array stack: its ten cells from the bottom, the ones
// in use, and top.

#include "picture.h"

#include <optional>

#include "StepLocals.h"
#include "Watched.h"
#include "picturePart.h"
#include "stack.h"

class Picture {
public:
    static picture::Part cells(const stack& s, const picture::Moment& now);
};

// Only the cells up to top are read: the others were never set.
picture::Part Picture::cells(const stack& s, const picture::Moment& now)
{
    picture::Part part = picture::arrayCells("stack", s.items, s.top + 1);
    // The program holds -1 for an empty stack: the page says so.
    if (s.top >= 0)
        part.marker("top", s.top);
    else
        part.nullMarker("top", "top is -1 (empty)");
    // The index a step walks with, at its cell.
    if (std::optional<int> i = now.local(picture::locals::i))
        part.local("i", *i);
    part.fact("capacity", std::to_string(stack::capacity));
    return part;
}

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [s] = seen;
    return picture::description(now, "pilefixed", Picture::cells(s, now));
}
