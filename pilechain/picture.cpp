// The picture of the linked stack: its nodes from start, the top, down to
// the bottom node and the null below it.

#include "Watched.h"
#include "picture.h"
#include "picturePart.h"
#include "stack.h"

std::string picture::describeWatched(bool /*finished*/)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [top] = *seen;
    picture::Part part("chain", "stack");
    if (top != nullptr)
        part.marker("start", 0);
    else
        part.nullMarker("start");
    picture::addChain(part, top);
    return picture::description("pilechain", {part});
}
