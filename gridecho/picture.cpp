// The picture of the grid: its nine cells row by row, each with its value
// once it is read, and the cell read next while the reading goes on.

#include "elementReading.h"
#include "Watched.h"
#include "picture.h"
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
    for (const auto& row : grid) {
        for (int value : row) {
            if (part.count() < filled)
                part.item(value);
            else
                part.freeCell();
        }
    }
    if (reading)
        part.local("number", read.filled);
    return picture::description(now, "gridecho", part);
}
