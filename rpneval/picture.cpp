// The picture of the evaluation: the expression line's characters, with
// each letter's value once it is given, and the stack of floats.  main
// watches the line, the values, the position it has asked up to and the
// stack.

#include "picture.h"

#include <cstddef>
#include <optional>

#include "Watched.h"
#include "example.h"
#include "picturePart.h"

class Picture {
public:
    static picture::Part stack(const example& stack, bool evaluated);
};

// Before eval the stack is empty.  After it, eval has taken its result
// off the top, so the stack is shown as it stood just before: the cells
// from the bottom to top + 1, all of which eval set.  During eval it
// stands as it is.
picture::Part Picture::stack(const example& stack, bool evaluated)
{
    int top = evaluated ? stack.top + 1 : stack.top;
    picture::Part part = picture::arrayCells("stack", stack.cells, top + 1, false);
    if (top >= 0)
        part.marker("top", top);
    else
        part.nullMarker("top", "top: -1 (empty)");
    if (evaluated)
        part.fact("result", picture::printed(stack.cells[top]));
    else if (std::optional<float> result = picture::stepLocal<float>("result"))
        part.fact("result", picture::printed(*result));
    return part;
}

std::string picture::describeWatched(bool finished)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [expression, values, asked, stack] = *seen;
    picture::Part line("cells", "expression");
    for (std::size_t i = 0; expression[i] != '\0'; ++i) {
        char c = expression[i];
        bool given = example::isLetter(c) && (finished || i < asked);
        line.item(c, given ? picture::printed(values[i]) : "");
    }
    if (!finished && expression[asked] != '\0')
        line.marker("asked", static_cast<int>(asked), "asked for its value");
    // The character eval is at.
    if (std::optional<int> at = picture::stepLocal<int>("i"))
        line.local("i", *at);
    return picture::description("rpneval", line, Picture::stack(stack, finished));
}
