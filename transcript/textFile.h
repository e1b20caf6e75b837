// A whole file read as bytes, or standard input for "-".
#pragma once

#include <string>

// False when it cannot be read, with why: a folder is refused, not read
// as empty.
bool readTextFile(const std::string& name, std::string& into, std::string& why);

// Writes the file whole or not at all: a new file moved over the old one.
bool writeTextFile(const std::string& name, const std::string& text, std::string& why);
