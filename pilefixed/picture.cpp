// The picture of the array stack: its ten cells from the bottom, the ones
// in use, and top.

#include "picture.h"

#include "Watched.h"
#include "picturePart.h"
#include "stack.h"

class Picture {
public:
    static picture::Part cells(const stack& s);
};

// Only the cells up to top are read: the others were never set.
picture::Part Picture::cells(const stack& s)
{
    picture::Part part = picture::arrayCells("stack", s.items, s.top + 1, false);
    // The program holds -1 for an empty stack: the page says so.
    if (s.top >= 0)
        part.marker("top", s.top);
    else
        part.nullMarker("top", "top: -1 (empty)");
    // The index a step walks with, at its cell.
    for (const auto& local : picture::stepLocals<int>())
        if (local.name == "i")
            part.local(local.name, local.value);
    part.fact("capacity", std::to_string(stack::capacity));
    return part;
}

std::string picture::describeWatched(bool /*finished*/)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [s] = *seen;
    return picture::description("pilefixed", Picture::cells(s));
}
