// The picture of the array: its ten cells with their indexes, the
// elements as they are read, and, once insert has stored it, the new last
// element.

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
    const auto& [array, length] = seen;
    int n = length;
    // Until main holds the length, the reading may be going on.
    picture::Reading read = picture::readingNow(now);
    bool reading = n == 0 && read.count > 0;
    // The step's local: the cell the value goes into.
    std::optional<int> into = now.local(picture::locals::n);
    bool added = now.finished() || into;
    int used = added ? n + 1 : (reading ? read.filled : n);
    std::vector<int> around{reading ? read.filled : -1, added ? n : -1};
    picture::Part part = picture::arrayCells("array", array, used, around);
    part.fact("capacity", std::to_string(std::size(array)));
    if (reading)
        part.local("number", read.filled);
    if (into)
        part.local("n", *into);
    else if (added)
        part.marker("added", n);
    return picture::description(now, "slotadd", part);
}
