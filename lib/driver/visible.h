// Bytes shown so that blanks, tabs, line ends and other control bytes can
// be told apart, as a C string literal shows them.
#pragma once

#include <string>

// The bytes from..to; "..." marks bytes left out on either side.
std::string visible(const std::string& bytes, std::size_t from, std::size_t to);
