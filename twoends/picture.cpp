// The picture of the double-ended queue: its nodes from the front end to
// the rear end, both links of each node, and its count against its bound.

#include "Watched.h"
#include "dqueue.h"
#include "picture.h"
#include "picturePart.h"

class Picture {
public:
    static picture::Part queue(const dqueue& queue);
};

picture::Part Picture::queue(const dqueue& queue)
{
    picture::Part part("chain", "queue");
    int index = 0;
    const node* previous = nullptr;
    for (const node* element = queue.frontEnd; element != nullptr; element = element->link, ++index) {
        part.item(element->data);
        if (element->link != nullptr)
            part.link(index, index + 1);
        else
            part.nullLink(index);
        if (element->back == nullptr)
            part.nullLink(index, "back");
        else if (element->back == previous)
            part.link(index, index - 1, "back");
        previous = element;
    }
    if (queue.frontEnd != nullptr) {
        part.marker("front", 0);
        part.marker("rear", part.count() - 1);
    } else {
        part.nullMarker("front");
        part.nullMarker("rear");
    }
    int size = queue.frontCount + queue.rearCount;
    part.fact("count", std::to_string(size) + " of " + std::to_string(dqueue::capacity));
    part.fact("frontCount", std::to_string(queue.frontCount));
    part.fact("rearCount", std::to_string(queue.rearCount));
    return part;
}

std::string picture::describeWatched(bool /*finished*/)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [queue] = *seen;
    return picture::description("twoends", {Picture::queue(queue)});
}
