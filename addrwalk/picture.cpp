// The picture of the six integers: each cell with its value and the
// address the program prints for it.

#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool /*finished*/)
{
    const auto [a] = picture::watched<int[6]>();
    if (a == nullptr)
        return "";
    picture::Part part("cells", "array");
    for (const int& cell : *a)
        part.item(cell, picture::printed(&cell));
    return picture::description("addrwalk", {part});
}
