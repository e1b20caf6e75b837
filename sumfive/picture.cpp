// The picture of the array: its cells, each with its value once it is
// read, and the cell read next while the reading goes on; then, as
// funarray adds them up, the cell it adds and the running sum.

#include "picture.h"

#include <cstdint>
#include <optional>

#include "StepLocals.h"
#include "Watched.h"
#include "elementReading.h"
#include "picturePart.h"

std::string picture::describeWatched(const Watched& seen, const Moment& now)
{
    const auto& [a] = seen;
    std::optional<std::int64_t> sum = now.local(picture::locals::sum);
    // Once funarray adds, all five are read.
    picture::Reading read = picture::readingNow(now);
    bool reading = !now.finished() && !sum && read.count > 0;
    picture::Part part = picture::arrayCells("array", a, now.finished() || sum ? 5 : read.filled);
    if (reading)
        part.local("number", read.filled);
    if (sum) {
        part.local("i", now.local(picture::locals::i).value_or(-1));
        part.fact("sum", picture::printed(*sum), "sum so far");
    }
    return picture::description(now, "sumfive", part);
}
