// The picture of the queue: its nodes from the front, the smallest value
// first, each node's link to the next, and the null after the last.

#include "Watched.h"
#include "picture.h"
#include "picturePart.h"
#include "priq.h"

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [queue] = seen;
    picture::Part part("chain", "queue");
    if (queue.headNode != nullptr)
        part.marker("front", 0);
    else
        part.nullMarker("front");
    picture::addChain(part, now, queue.headNode);
    return picture::description(now, "rankline", part);
}
