// The picture of the array stack: its ten cells from the bottom, the ones
// in use, and top.

#include "Watched.h"
#include "picture.h"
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
    if (s.top >= 0)
        part.marker("top", s.top);
    else
        part.nullMarker("top");
    part.fact("capacity", std::to_string(stack::capacity));
    return part;
}

std::string picture::describeWatched(bool /*finished*/)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [s] = *seen;
    return picture::description("pilefixed", {Picture::cells(s)});
}
