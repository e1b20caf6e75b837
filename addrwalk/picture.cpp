// The picture of the six integers: each cell with its value and the
// address the program prints for it, and the pointer that walks them.

#include "picture.h"

#include <optional>

#include "Watched.h"
#include "picturePart.h"

std::string picture::describeWatched(bool /*finished*/)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [a] = *seen;
    picture::Part part("cells", "array");
    for (const int& cell : a)
        part.item(cell, picture::printed(&cell));
    if (std::optional<const int*> p = picture::stepLocal<const int*>("p"))
        part.local("p", static_cast<int>(*p - a));
    return picture::description("addrwalk", part);
}
