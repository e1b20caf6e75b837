// The picture of the table: its three texts in order.

#include "Watched.h"
#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool /*finished*/)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [texts] = *seen;
    return picture::description("greeter", {picture::arrayCells("texts", texts, 3, false)});
}
