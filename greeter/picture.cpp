// The picture of the table: its three texts in order.

#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool /*finished*/)
{
    const auto [texts] = picture::watched<const char*[3]>();
    if (texts == nullptr)
        return "";
    return picture::description("greeter", {picture::arrayCells("texts", *texts, 3, false)});
}
