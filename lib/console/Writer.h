// The programs' output: console::out << "Node " << value << '\n'; writes
// the same bytes as std::cout would, into std::cout's own buffer, so that
// the two can be mixed and the console's flushes cover both.  A text, a
// character or an integer goes straight into the buffer: the stream's
// checks, locale look-ups and virtual calls at every insertion cost more
// than the copy for the short pieces a dialogue writes.  A float or an address is
// formatted by std::cout itself.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <string>

#include "OutputBuffer.h"

namespace console {

class Writer {
public:
    Writer& operator<<(const char* text) { return put(text, std::strlen(text)); }
    Writer& operator<<(const std::string& text) { return put(text.data(), text.size()); }
    Writer& operator<<(char c) { return put(&c, 1); }
    Writer& operator<<(int value) { return integer(value); }
    Writer& operator<<(long value) { return integer(value); }
    Writer& operator<<(long long value) { return integer(value); }
    Writer& operator<<(float value);
    Writer& operator<<(const void* address);

private:
    friend void start(const char* program);

    // The console's own buffer is written inline; any other that std::cout
    // has been given (a test's) through its virtual path.
    Writer& put(const char* text, std::size_t size)
    {
        std::streambuf* to = std::cout.rdbuf();
        if (to == own)
            own->put(text, size);
        else
            to->sputn(text, static_cast<std::streamsize>(size));
        return *this;
    }

    // Plain decimal, as std::cout writes an integer with its default flags.
    template <typename Integer>
    Writer& integer(Integer value)
    {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return put(digits, static_cast<std::size_t>(end - digits));
    }

    OutputBuffer* own = nullptr;  // std::cout's buffer once console::start has run
};

inline Writer out;

}  // namespace console
