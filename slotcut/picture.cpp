// The picture of the array: its hundred cells with the positions a user
// types, the elements entered, and, once main has deleted, where the
// deleted element stood.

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
    bool deleted = finished && k >= 0 && k < n;
    picture::Part part = picture::arrayCells("array", array, deleted ? n - 1 : n, true);
    part.fact("capacity", std::to_string(std::size(array)));
    if (deleted)
        part.marker("deleted", k);
    else if (finished)
        part.fact("position", "outside 1 to " + std::to_string(n));
    return picture::description("slotcut", {part});
}
