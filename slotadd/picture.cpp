// The picture of the array: its ten cells with their positions, the
// elements as they are read, and, once insert has stored it, the new last
// element.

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
    const auto& [array, length] = *seen;
    int n = length;
    // Until main holds the length, the reading may be going on.
    picture::Reading read = picture::readingNow();
    bool reading = n == 0 && read.count > 0;
    // The step's local: the cell the value goes into.
    std::optional<int> into = picture::stepLocal<int>("n");
    bool added = finished || into;
    int used = added ? n + 1 : (reading ? read.filled : n);
    std::vector<int> around{reading ? read.filled : -1, added ? n : -1};
    picture::Part part = picture::arrayCells("array", array, used, true, around);
    part.fact("capacity", std::to_string(std::size(array)));
    if (reading)
        part.local("number", read.filled);
    if (into)
        part.local("n", *into);
    else if (added)
        part.marker("added", n);
    return picture::description("slotadd", part);
}
