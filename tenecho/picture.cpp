// The picture of the array: its cells, each with its value once it is
// read, and the cell read next while the reading goes on.

#include "picture.h"

#include "Watched.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [a] = *seen;
    picture::Reading read = picture::readingNow();
    bool reading = !finished && read.count > 0;
    picture::Part part = picture::arrayCells("array", a, finished ? 10 : read.filled, false);
    if (reading)
        part.local("number", read.filled);
    return picture::description("tenecho", part);
}
