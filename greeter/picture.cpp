// The picture of the table: its three texts in order, and the one printed
// at each step.

#include "picture.h"

#include <optional>

#include "Watched.h"
#include "picturePart.h"

std::string picture::describeWatched(bool /*finished*/)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [texts] = *seen;
    picture::Part part = picture::arrayCells("texts", texts, 3, false);
    if (std::optional<const char*> text = picture::stepLocal<const char*>("text")) {
        for (int k = 0; k < 3; ++k)
            if (texts[k] == *text)
                part.local("text", k);
        picture::says("text", *text);
    }
    return picture::description("greeter", part);
}
