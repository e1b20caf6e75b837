#include "consoleDevice.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace consoleDevice {

// Standard error stays the C++ runtime's own.
void start() {}

// A standard input that is not open at all (<&-) is the end of input, the
// same as none; one that is open but cannot be read fails.
ssize_t read(char* into, std::size_t size)
{
    ssize_t got = ::read(0, into, size);
    if (got < 0 && errno == EBADF && ::fcntl(0, F_GETFD) < 0)
        return 0;
    return got;
}

ssize_t write(const char* from, std::size_t size)
{
    return ::write(1, from, size);
}

bool atTerminal()
{
    return ::isatty(0) == 1 && ::isatty(1) == 1;
}

}  // namespace consoleDevice
