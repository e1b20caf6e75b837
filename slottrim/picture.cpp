// The picture of the array: its hundred cells with their positions, the
// elements entered, and, once main has deleted it, where the last stood.

#include <iterator>

#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const auto [array, length] = picture::watched<int[100], int>();
    if (array == nullptr || length == nullptr)
        return "";
    int n = *length;
    bool deleted = finished && n > 0;
    picture::Part part = picture::arrayCells("array", *array, deleted ? n - 1 : n, true);
    part.fact("capacity", std::to_string(std::size(*array)));
    if (deleted)
        part.marker("deleted", n - 1);
    return picture::description("slottrim", {part});
}
