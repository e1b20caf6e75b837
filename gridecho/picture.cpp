// The picture of the grid: its nine cells row by row, each with its value
// once it is read, and the cell read next at each step of the reading.

#include <optional>

#include "Watched.h"
#include "picture.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [grid] = *seen;
    // Row by row, as they are read; the others were never written.
    int read = finished ? 9 : picture::cellsRead();
    picture::Part part("table", "grid");
    part.setColumns(3);
    for (const auto& row : grid) {
        for (int value : row) {
            if (part.count() < read)
                part.item(value);
            else
                part.freeCell();
        }
    }
    if (std::optional<int> number = picture::stepLocal<int>("number"))
        part.local("number", *number - 1);
    return picture::description("gridecho", {part});
}
