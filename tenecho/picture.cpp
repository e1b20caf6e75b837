// The picture of the array: its cells, each with its value once it is
// read, and the cell read next while the reading goes on.

#include "picture.h"

#include "Watched.h"
#include "elementReading.h"
#include "picturePart.h"

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [a] = seen;
    picture::Reading read = picture::readingNow(now);
    bool reading = !now.finished() && read.count > 0;
    picture::Part part = picture::arrayCells("array", a, now.finished() ? 10 : read.filled);
    if (reading)
        part.local("number", read.filled);
    return picture::description(now, "tenecho", part);
}
