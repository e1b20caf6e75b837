// The picture of the array: its ten cells with their positions, the
// elements entered, and, once main has added it, the new last element.

#include <iterator>

#include "Watched.h"
#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [array, length] = *seen;
    int n = length;
    picture::Part part = picture::arrayCells("array", array, finished ? n + 1 : n, true);
    part.fact("capacity", std::to_string(std::size(array)));
    if (finished)
        part.marker("added", n);
    return picture::description("slotadd", {part});
}
