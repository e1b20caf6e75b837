// The picture of the evaluation: the expression line's characters, with
// each letter's value once it is given, and the stack of floats.  main
// watches the line, the values, the position it has asked up to and the
// stack.

#include "picture.h"

#include <cstddef>
#include <optional>

#include "StepLocals.h"
#include "Watched.h"
#include "example.h"
#include "picturePart.h"

class Picture {
public:
    static picture::Part stack(const example& stack, const picture::Moment& now);
};

// The cells from the bottom to top, all of which eval set.  Once eval
// has returned, its last pop has left the result in the cell above top:
// that is said as a fact, and the stack drawn as it stands, empty.
picture::Part Picture::stack(const example& stack, const picture::Moment& now)
{
    picture::Part part = picture::arrayCells("stack", stack.cells, stack.top + 1);
    if (stack.top >= 0)
        part.marker("top", stack.top);
    else
        part.nullMarker("top", "top is -1 (empty)");
    if (now.finished())
        part.fact("result", picture::printed(stack.cells[stack.top + 1]));
    else if (std::optional<float> result = now.local(picture::locals::result))
        part.fact("result", picture::printed(*result));
    return part;
}

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [expression, values, asked, stack] = seen;
    picture::Part line("cells", "expression");
    for (std::size_t i = 0; expression[i] != '\0'; ++i) {
        char c = expression[i];
        bool given = example::isLetter(c) && (now.finished() || i < asked);
        line.item(c, given ? picture::printed(values[i]) : "");
    }
    if (!now.finished() && expression[asked] != '\0')
        line.marker("asked", static_cast<int>(asked), "asked for its value");
    // The character eval is at.
    if (std::optional<int> at = now.local(picture::locals::i))
        line.local("i", *at);
    return picture::description(now, "rpneval", line, Picture::stack(stack, now));
}
