// The picture of the ring: its records from first, each record's link to
// the next, and the link from rear back to first.

#include "Watched.h"
#include "linklist.h"
#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool /*finished*/)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const rec* start = seen->firstRecord;
    const rec* last = seen->rearRecord;
    picture::Part part("ring", "ring");
    int index = 0;
    for (const rec* node = start; node != nullptr; node = node->link, ++index) {
        part.item(node->name);
        if (node == last) {
            // The link that closes the ring, wherever it leads.
            if (node->link == start)
                part.link(index, 0);
            else if (node->link == nullptr)
                part.nullLink(index);
            break;
        }
        part.link(index, index + 1);
    }
    if (start != nullptr) {
        part.marker("first", 0);
        part.marker("rear", part.count() - 1);
    } else {
        part.nullMarker("first");
        part.nullMarker("rear");
    }
    return picture::description("namering", {part});
}
