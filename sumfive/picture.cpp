// The picture of the array: its cells, with their values once main has
// read them all.  Until then main's loop holds which cells are set, and
// the others were never written.

#include "Watched.h"
#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [a] = *seen;
    return picture::description("sumfive", {picture::arrayCells("array", a, finished ? 5 : 0, false)});
}
