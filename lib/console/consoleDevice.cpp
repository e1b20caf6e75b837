#include "consoleDevice.h"

#include <unistd.h>

namespace consoleDevice {

// Standard error stays the C++ runtime's own.
void start() {}

ssize_t read(char* into, std::size_t size)
{
    return ::read(0, into, size);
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
