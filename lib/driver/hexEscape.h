// A byte as a C string literal escapes it: \x and two hexadecimal digits.
#pragma once

#include <string>

#include "hexDigits.h"

inline std::string hexEscape(unsigned char byte)
{
    return std::string("\\x") + console::hexDigits[byte >> 4] + console::hexDigits[byte & 15];
}
