// The picture of the array: its ten cells with the positions a user types,
// the elements as they are read, the cells a shift moves, and, once main
// has inserted, where the new one went.

#include "picture.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "Watched.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [array, length, position] = *seen;
    int n = length;
    int k = position;
    // Until main holds the length, the reading may be going on.
    picture::Reading read = picture::readingNow();
    bool reading = n == 0 && read.count > 0;
    // The step's locals: the cell a shift has just written, the cell the
    // value goes into.
    std::optional<int> moved = picture::stepLocal<int>("i");
    std::optional<int> into = picture::stepLocal<int>("k");
    bool inserted = (finished || into) && k >= 0 && k <= n;
    // From the first shift on, cell n holds the last element.
    int used = inserted || moved ? n + 1 : (reading ? read.filled : n);
    std::vector<int> around{reading ? read.filled : -1, moved.value_or(-1), into.value_or(-1)};
    picture::Part part = picture::arrayCells("array", array, used, true, around);
    part.fact("capacity", std::to_string(std::size(array)));
    if (reading)
        part.local("number", read.filled);
    if (moved)
        part.local("i", *moved);
    if (into)
        part.local("k", *into);
    else if (inserted)
        part.marker("inserted", k);
    else if (finished)
        part.fact("position", "outside 1 to " + std::to_string(n + 1));
    return picture::description("slotput", part);
}
