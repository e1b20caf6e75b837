// std::from_chars for the console's numbers.  Where the C++ library has no
// floating-point from_chars (the web build's), a float is read by strtof
// instead, with the same results: a subnormal value is a value, and only
// an overflow or an underflow to zero is out of range.
#pragma once

#include <charconv>
#include <system_error>

#ifndef __cpp_lib_to_chars
#include <cerrno>
#include <cmath>
#include <cstdlib>
#endif

namespace console {

template <typename Number>
std::from_chars_result fromChars(const char* first, const char* last, Number& value)
{
    return std::from_chars(first, last, value);
}

#ifndef __cpp_lib_to_chars
// The characters must end in a null character at last.
inline std::from_chars_result fromChars(const char* first, const char* last, float& value)
{
    char* end = nullptr;
    errno = 0;
    float parsed = std::strtof(first, &end);
    if (end != last)
        return {first, std::errc::invalid_argument};
    if (errno == ERANGE && (parsed == 0 || std::isinf(parsed)))
        return {last, std::errc::result_out_of_range};
    value = parsed;
    return {last, std::errc()};
}
#endif

}  // namespace console
