// The picture of the array: its hundred cells with their indexes, the
// elements as they are read, the cells listed as the new array, and, once
// main has deleted it, where the last stood.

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
    // The step's local: the cell listed.
    std::optional<int> listed = now.local(picture::locals::i);
    bool deleted = now.finished() && n > 0;
    int used = deleted ? n - 1 : (reading ? read.filled : n);
    std::vector<int> around{reading ? read.filled : -1, listed.value_or(-1), n - 1};
    picture::Part part = picture::arrayCells("array", array, used, around);
    part.fact("capacity", std::to_string(std::size(array)));
    if (reading)
        part.local("number", read.filled);
    if (listed)
        part.local("i", *listed);
    if (deleted)
        part.marker("deleted", n - 1, "deleted here");
    return picture::description(now, "slottrim", part);
}
