// The picture of the array: its ten cells with the positions a user types,
// the elements entered, and, once main has inserted, where the new one went.

#include <iterator>

#include "Watched.h"
#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [array, length, position] = *seen;
    int n = length;
    int k = position;
    bool inserted = finished && k >= 0 && k <= n;
    picture::Part part = picture::arrayCells("array", array, inserted ? n + 1 : n, true);
    part.fact("capacity", std::to_string(std::size(array)));
    if (inserted)
        part.marker("inserted", k);
    else if (finished)
        part.fact("position", "outside 1 to " + std::to_string(n + 1));
    return picture::description("slotput", {part});
}
