// The picture of the array: its hundred cells with their indexes, the
// elements as they are read, the element deleted and the cells
// the shift moves, and, once main has deleted, where the deleted element
// stood.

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
    // The step's locals: the cell deleted from, the cell a shift has just
    // written.
    std::optional<int> from = now.local(picture::locals::k);
    std::optional<int> moved = now.local(picture::locals::i);
    bool deleted = now.finished() && k >= 0 && k < n;
    // Until the listing, the last cell still holds the element it held.
    int used = deleted ? n - 1 : (reading ? read.filled : n);
    std::vector<int> around{reading ? read.filled : -1, from.value_or(-1), moved.value_or(-1), deleted ? k : -1};
    picture::Part part = picture::arrayCells("array", array, used, around);
    part.fact("capacity", std::to_string(std::size(array)));
    if (reading)
        part.local("number", read.filled);
    if (from)
        part.local("k", *from);
    if (moved)
        part.local("i", *moved);
    if (deleted)
        // The position the user typed, counted from 1, beside the index.
        part.marker("deleted", k, "position " + std::to_string(k + 1) + ", deleted");
    else if (now.finished())
        part.fact("position", "outside 1 to " + std::to_string(n));
    return picture::description(now, "slotcut", part);
}
