// A whole file read as bytes, or standard input for "-"; a file written
// whole or not at all.
#pragma once

#include <cstddef>
#include <string>

// The most a file read here may hold: what is larger is refused before it
// is read, so that memory stays a few times this at most.
constexpr std::size_t largestTextFile = std::size_t{256} << 20;

// False when it cannot be read, with why.  Only a regular file (or "-")
// is read: a folder, a FIFO or a device is refused, never waited on.
bool readTextFile(const std::string& name, std::string& into, std::string& why);

// Writes NAME.new, created afresh (never a file or link already there),
// then moves it over NAME.
bool writeTextFile(const std::string& name, const std::string& text, std::string& why);
