// The picture of the array: its hundred cells with their positions, the
// elements entered, and, once main has deleted it, where the last stood.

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
    bool deleted = finished && n > 0;
    picture::Part part = picture::arrayCells("array", array, deleted ? n - 1 : n, true);
    part.fact("capacity", std::to_string(std::size(array)));
    if (deleted)
        part.marker("deleted", n - 1);
    return picture::description("slottrim", {part});
}
