// Where the console layer's bytes come from and go: the process's
// descriptors in the native build, the page's terminal in the web build.
// Only the console layer calls these.
#pragma once

#include <cstddef>

#include <sys/types.h>

namespace consoleDevice {

// Called once by console::start(), before any read or write.
void start();

// Waits for input and reads at most size bytes of it, as read(2) on
// standard input does: the count, 0 at end of input (a closed standard
// input included), -1 with errno set.
ssize_t read(char* into, std::size_t size);

// Writes some of the bytes to standard output, as write(2) does: the
// count written, or -1 with errno set.
ssize_t write(const char* from, std::size_t size);

// True when a person types at a terminal and watches the output there:
// standard input and standard output are both the terminal.
bool atTerminal();

}  // namespace consoleDevice
