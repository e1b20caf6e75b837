// The picture of the list main watches: its nodes from the head, each
// node's link to the next, and the null after the last.

#include "LinkedList.h"
#include "Watched.h"
#include "picture.h"
#include "picturePart.h"

class Picture {
public:
    static picture::Part list(const LinkedList& list, const picture::Moment& now);
};

picture::Part Picture::list(const LinkedList& list, const picture::Moment& now)
{
    picture::Part part("chain", "list");
    if (list.headNode != nullptr)
        part.marker("head", 0);
    else
        part.nullMarker("head");
    picture::addChain(part, now, list.headNode, list.nodeCount);
    part.fact("nodes", std::to_string(list.nodeCount));
    return part;
}

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [list] = seen;
    return picture::description(now, "sortchain", Picture::list(list, now));
}
