// The picture of the ring: its records from first, each record's link to
// the next, and the link from rear back to first.

#include "linklist.h"
#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool /*finished*/)
{
    const auto [firstRecord, rearRecord] = picture::watched<rec*, rec*>();
    if (firstRecord == nullptr || rearRecord == nullptr)
        return "";
    const rec* start = *firstRecord;
    const rec* last = *rearRecord;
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
