// The picture of the grid: its nine cells row by row, with their values
// once main has read them all.  Until then main's loop holds which cells
// are set, and the others were never written.

#include "Watched.h"
#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [grid] = *seen;
    picture::Part part("table", "grid");
    part.setColumns(3);
    for (const auto& row : grid) {
        for (int value : row) {
            if (finished)
                part.item(value);
            else
                part.freeCell();
        }
    }
    return picture::description("gridecho", {part});
}
