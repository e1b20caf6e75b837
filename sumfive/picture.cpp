// The picture of the array: its cells, each with its value once it is
// read, and the cell read next while the reading goes on; then, as
// funarray adds them up, the cell it adds and the running sum.

#include "picture.h"

#include <cstdint>
#include <optional>

#include "Watched.h"
#include "picturePart.h"

std::string picture::describeWatched(bool finished)
{
    const Watched* seen = picture::watched<Watched>();
    if (seen == nullptr)
        return "";
    const auto& [a] = *seen;
    std::optional<std::int64_t> sum = picture::stepLocal<std::int64_t>("sum");
    // Once funarray adds, all five are read.
    picture::Reading read = picture::readingNow();
    bool reading = !finished && !sum && read.count > 0;
    picture::Part part = picture::arrayCells("array", a, finished || sum ? 5 : read.filled, false);
    if (reading)
        part.local("number", read.filled);
    if (sum) {
        part.local("i", picture::stepLocal<int>("i").value_or(-1));
        part.fact("sum", picture::printed(*sum), "sum so far");
    }
    return picture::description("sumfive", part);
}
