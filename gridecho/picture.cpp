// The picture of the grid: its nine cells row by row, each labelled with
// its row and column as the code indexes it, with its value once it is
// read, and the cell read next while the reading goes on.

#include "picture.h"

#include <string>

#include "Watched.h"
#include "elementReading.h"
#include "picturePart.h"

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [grid] = seen;
    // Row by row, as they are read; the others were never written.
    picture::Reading read = picture::readingNow(now);
    bool reading = !now.finished() && read.count > 0;
    int filled = now.finished() ? 9 : read.filled;
    picture::Part part("table", "grid");
    part.setColumns(3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            std::string label = "[" + std::to_string(row) + "][" + std::to_string(column) + "]";
            if (part.count() < filled)
                part.item(grid[row][column], label);
            else
                part.freeCell(label);
        }
    }
    if (reading)
        part.local("number", read.filled);
    return picture::description(now, "gridecho", part);
}
