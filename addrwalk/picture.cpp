// The picture of the six integers: each cell with its value and the
// address the program prints for it, and the pointer that walks them.

#include <optional>

#include "StepLocals.h"
#include "Watched.h"
#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [a] = seen;
    picture::Part part("cells", "array");
    for (const int& cell : a)
        part.item(cell, picture::printed(&cell));
    if (std::optional<const int*> p = now.local(picture::locals::p)) {
        part.local("p", static_cast<int>(*p - a));
        part.say("p", picture::printed(**p));
    }
    return picture::description(now, "addrwalk", part);
}
