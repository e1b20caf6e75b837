// The picture of the array: its ten cells with their positions, the
// elements entered, and, once main has added it, the new last element.

#include <iterator>

#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const auto [array, length] = picture::watched<int[10], int>();
    if (array == nullptr || length == nullptr)
        return "";
    int n = *length;
    picture::Part part = picture::arrayCells("array", *array, finished ? n + 1 : n, true);
    part.fact("capacity", std::to_string(std::size(*array)));
    if (finished)
        part.marker("added", n);
    return picture::description("slotadd", {part});
}
