// A byte as a C string literal escapes it: \x and two hexadecimal digits.
#pragma once

#include <string>

inline std::string hexEscape(unsigned char byte)
{
    static const char digits[] = "0123456789abcdef";
    return std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
}
