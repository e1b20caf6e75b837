// Bytes shown so that blanks, tabs, line ends and other control bytes can
// be told apart, as a C string literal shows them.
#pragma once

#include <string>
#include <string_view>

// The bytes from..to; "..." marks bytes left out on either side.
std::string visible(std::string_view bytes, std::size_t from, std::size_t to);
