// The picture of the ring: its records from first, each record's link to
// the next, and the link from rear back to first.

#include "Watched.h"
#include "linklist.h"
#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const rec* start = seen.firstRecord;
    const rec* last = seen.rearRecord;
    picture::Part part("ring", "ring");
    int rearAt = picture::addChain(part, now, start, -1, last);
    if (start != nullptr)
        part.marker("first", 0);
    else
        part.nullMarker("first");
    // In the middle of a step rear may stand apart, or nowhere drawn.
    if (rearAt >= 0)
        part.marker("rear", rearAt);
    else if (last == nullptr)
        part.nullMarker("rear");
    return picture::description(now, "namering", part);
}
