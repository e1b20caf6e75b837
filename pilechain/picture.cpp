// The picture of the linked stack: its nodes from start, the top, down to
// the bottom node and the null below it.

#include "Watched.h"
#include "picture.h"
#include "picturePart.h"
#include "stack.h"

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [top] = seen;
    picture::Part part("chain", "stack");
    // start is the top: the name alone does not say so.
    if (top != nullptr)
        part.marker("start", 0, "start (the top)");
    else
        part.nullMarker("start", "start (the top): null, empty");
    picture::addChain(part, now, top);
    return picture::description(now, "pilechain", part);
}
