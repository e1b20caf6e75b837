// The picture of the array: its cells, each with its value once it is
// read, and the cell read next at each step of the reading.

#include <optional>

#include "Watched.h"
#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [a] = *seen;
    picture::Part part = picture::arrayCells("array", a, finished ? 10 : picture::cellsRead(), false);
    if (std::optional<int> number = picture::stepLocal<int>("number"))
        part.local("number", *number - 1);
    return picture::description("tenecho", {part});
}
