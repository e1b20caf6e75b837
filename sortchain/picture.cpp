// The picture of the list main watches: its nodes from the head, each
// node's link to the next, and the null after the last.

#include "picture.h"

#include "LinkedList.h"
#include "Watched.h"
#include "picturePart.h"

class Picture {
public:
    static picture::Part list(const LinkedList& list);
};

picture::Part Picture::list(const LinkedList& list)
{
    picture::Part part("chain", "list");
    if (list.headNode != nullptr)
        part.marker("head", 0);
    else
        part.nullMarker("head");
    picture::addChain(part, list.headNode, list.nodeCount);
    part.fact("nodes", std::to_string(list.nodeCount));
    return part;
}

std::string picture::describeWatched(bool /*finished*/)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [list] = *seen;
    return picture::description("sortchain", Picture::list(list));
}
