// The picture of the evaluation: the expression line's characters, with
// each letter's value once it is given, and the stack of floats.  main
// watches the line, the values, the position it has asked up to and the
// stack.

#include <cstddef>
#include <optional>

#include "StepLocals.h"
#include "Watched.h"
#include "example.h"
#include "picture.h"
#include "picturePart.h"

class Picture {
public:
    static picture::Part stack(const example& stack, const picture::Moment& now);
};

// Before eval the stack is empty.  After it, eval has taken its result
// off the top, so the stack is shown as it stood just before: the cells
// from the bottom to top + 1, all of which eval set.  During eval it
// stands as it is.
picture::Part Picture::stack(const example& stack, const picture::Moment& now)
{
    const bool evaluated = now.finished();
    int top = evaluated ? stack.top + 1 : stack.top;
    picture::Part part = picture::arrayCells("stack", stack.cells, top + 1, false);
    if (top >= 0)
        part.marker("top", top);
    else
        part.nullMarker("top", "top: -1 (empty)");
    if (evaluated)
        part.fact("result", picture::printed(stack.cells[top]));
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
