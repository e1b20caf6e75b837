// The picture of the array: its cells, with their values once main has
// read them all.  Until then main's loop holds which cells are set, and
// the others were never written.

#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const auto [a] = picture::watched<int[10]>();
    if (a == nullptr)
        return "";
    return picture::description("tenecho", {picture::arrayCells("array", *a, finished ? 10 : 0, false)});
}
