// Built into a program with its picture, for the tests of the pictures: as
// the program ends, however it ends, the picture's last text goes to
// standard error on a line of its own, after all the program wrote.
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "picture.h"

namespace {

void writePicture()
{
    std::string line = "picture: " + picture::describe() + "\n";
    std::size_t written = 0;
    while (written < line.size()) {
        ssize_t wrote = ::write(2, line.data() + written, line.size() - written);
        if (wrote <= 0)
            return;
        written += static_cast<std::size_t>(wrote);
    }
}

// Registered before main runs, so that it runs after the program's own
// steps at exit, the last flush of its output among them.
[[maybe_unused]] const bool registered = std::atexit(writePicture) == 0;

}  // namespace
