// The picture of the table: its three texts in order, and the one printed
// at each step.

#include "picture.h"

#include <optional>

#include "StepLocals.h"
#include "Watched.h"
#include "picturePart.h"

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [texts] = seen;
    picture::Part part = picture::arrayCells("texts", texts, 3);
    if (std::optional<const char*> text = now.local(picture::locals::text))
        for (int k = 0; k < 3; ++k)
            if (texts[k] == *text)
                part.local("text", k);
    return picture::description(now, "greeter", part);
}
