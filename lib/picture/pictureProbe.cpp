// Built into a program's pictured build, which dsdemos-transcript's results
// and the tests of the pictures run: every picture the program shows, at
// each wait, each step and its end, goes to standard error as a line of
// its own, "picture KIND: TEXT".
#include <string>

#include <unistd.h>

#include "picture.h"

namespace {

void record(const char* kind, const std::string& text)
{
    std::string line = std::string("picture ") + kind + ": " + text + "\n";
    std::size_t written = 0;
    while (written < line.size()) {
        ssize_t wrote = ::write(2, line.data() + written, line.size() - written);
        if (wrote <= 0)
            return;
        written += static_cast<std::size_t>(wrote);
    }
}

// Before main runs, so that the last picture is written after the
// program's own steps at exit, the last flush of its output among them.
[[maybe_unused]] const bool registered = (picture::view(record), true);

}  // namespace
