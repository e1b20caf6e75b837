// The picture of the double-ended queue: its nodes from the front end to
// the rear end, both links of each node, and its count against its bound.

#include <vector>

#include "Watched.h"
#include "dqueue.h"
#include "picture.h"
#include "picturePart.h"

class Picture {
public:
    static picture::Part queue(const dqueue& queue, const picture::Moment& now);
};

picture::Part Picture::queue(const dqueue& queue, const picture::Moment& now)
{
    picture::Part part("chain", "queue");
    const std::vector<picture::Local<const node*>> locals = now.locals<const node*>();
    std::vector<int> at(locals.size(), -1);
    // At most five nodes: the whole queue is in the window.
    std::vector<const node*> nodes;
    for (const node* element = queue.frontEnd; element != nullptr; element = element->link) {
        for (std::size_t k = 0; k < locals.size(); ++k)
            if (locals[k].value == element)
                at[k] = static_cast<int>(nodes.size());
        part.node(element->data, element);
        int index = static_cast<int>(nodes.size());
        if (element->link != nullptr)
            part.link(index, index + 1);
        else
            part.nullLink(index);
        nodes.push_back(element);
    }
    // The nodes a step's locals reach apart from the queue, then every
    // back link, wherever it leads.
    std::vector<const node*> apart = picture::addLocals(part, locals, at, queue.frontEnd);
    nodes.insert(nodes.end(), apart.begin(), apart.end());
    const auto placeOf = [&nodes](const node* element) {
        for (std::size_t k = 0; k < nodes.size(); ++k)
            if (nodes[k] == element)
                return static_cast<int>(k);
        return -1;
    };
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        int index = static_cast<int>(k);
        if (nodes[k]->back == nullptr)
            part.nullLink(index, "back");
        else if (placeOf(nodes[k]->back) >= 0)
            part.link(index, placeOf(nodes[k]->back), "back");
    }
    if (queue.frontEnd != nullptr)
        part.marker("front", 0);
    else
        part.nullMarker("front");
    if (queue.rearEnd == nullptr)
        part.nullMarker("rear");
    else if (placeOf(queue.rearEnd) >= 0)
        part.marker("rear", placeOf(queue.rearEnd));
    int size = queue.frontCount + queue.rearCount;
    part.fact("count", std::to_string(size) + " of " + std::to_string(dqueue::capacity),
              "count: " + std::to_string(size) + " of at most " + std::to_string(dqueue::capacity));
    // Each counter tallies one end only, so either may be below zero.
    part.fact("frontCount", std::to_string(queue.frontCount),
              "frontCount: " + std::to_string(queue.frontCount) + " (added less removed at the front)");
    part.fact("rearCount", std::to_string(queue.rearCount),
              "rearCount: " + std::to_string(queue.rearCount) + " (added less removed at the rear)");
    return part;
}

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [queue] = seen;
    return picture::description(now, "twoends", Picture::queue(queue, now));
}
