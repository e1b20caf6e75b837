// The picture of the array: its ten cells with their indexes, the
// elements as they are read, the cells a shift moves, and, once main
// has inserted, where the new one went.

#include "picture.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "StepLocals.h"
#include "Watched.h"
#include "elementReading.h"
#include "picturePart.h"

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [array, length, position] = seen;
    int n = length;
    int k = position;
    // Until main holds the length, the reading may be going on.
    picture::Reading read = picture::readingNow(now);
    bool reading = n == 0 && read.count > 0;
    // The step's locals: the cell a shift has just written, the cell the
    // value goes into.
    std::optional<int> moved = now.local(picture::locals::i);
    std::optional<int> into = now.local(picture::locals::k);
    bool inserted = (now.finished() || into) && k >= 0 && k <= n;
    // From the first shift on, cell n holds the last element.
    int used = inserted || moved ? n + 1 : (reading ? read.filled : n);
    std::vector<int> around{reading ? read.filled : -1, moved.value_or(-1), into.value_or(-1)};
    picture::Part part = picture::arrayCells("array", array, used, around);
    part.fact("capacity", std::to_string(std::size(array)));
    if (reading)
        part.local("number", read.filled);
    if (moved)
        part.local("i", *moved);
    if (into)
        part.local("k", *into);
    else if (inserted)
        // The position the user typed, counted from 1, beside the index.
        part.marker("inserted", k, "position " + std::to_string(k + 1) + ", inserted");
    else if (now.finished())
        part.fact("position", "outside 1 to " + std::to_string(n + 1));
    return picture::description(now, "slotput", part);
}
