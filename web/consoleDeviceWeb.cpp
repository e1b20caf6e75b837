// The web build's device: the page's terminal.  The page hands its side in
// as Module.dsdemos (see web/run.js): read waits on it, what the
// program writes goes straight to it, and so does every picture, at each
// wait, each step and the end: the page decides which it draws.
#include "consoleDevice.h"

#include <iostream>
#include <streambuf>
#include <string>

#include <emscripten.h>

#include "picture.h"

namespace {

// clang-format off
EM_ASYNC_JS(int, pageRead, (char* into, int size), {
    const bytes = await Module.dsdemos.read(size);
    HEAPU8.set(bytes, into);
    return bytes.length;
});

EM_JS(void, pageWrite, (int stream, const char* from, int size), {
    Module.dsdemos.write(stream, HEAPU8.slice(from, from + size));
});

// The description decoded by its length: finding its end byte by byte in
// JavaScript took longer than the rest of the picture.
EM_JS(void, pagePicture, (const char* kind, const char* description, int size), {
    Module.pictureDecoder = Module.pictureDecoder || new TextDecoder();
    Module.dsdemos.picture(UTF8ToString(kind), Module.pictureDecoder.decode(HEAPU8.subarray(description, description + size)));
});

// The page answers true (all wanted), false (none) or how many to pass.
EM_JS(int, pageWants, (const char* kind), {
    const wanted = Module.dsdemos.wants(UTF8ToString(kind));
    return wanted === true ? 0 : wanted === false ? -1 : wanted;
});
// clang-format on

constexpr int standardOutput = 1;
constexpr int standardError = 2;

// Standard error, unbuffered as it is natively, to the same terminal.
class ErrorBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            char one = traits_type::to_char_type(c);
            pageWrite(standardError, &one, 1);
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* from, std::streamsize size) override
    {
        pageWrite(standardError, from, static_cast<int>(size));
        return size;
    }
};

void showPicture(const char* kind, const std::string& description)
{
    pagePicture(kind, description.data(), static_cast<int>(description.size()));
}

}  // namespace

namespace consoleDevice {

void start()
{
    static ErrorBuffer error;
    std::cerr.rdbuf(&error);
    // Before the console's own exit handler, so the last picture comes
    // after it has written the last output.
    picture::view(showPicture, pageWants);
}

ssize_t read(char* into, std::size_t size)
{
    return pageRead(into, static_cast<int>(size));
}

ssize_t write(const char* from, std::size_t size)
{
    pageWrite(standardOutput, from, static_cast<int>(size));
    return static_cast<ssize_t>(size);
}

// The page's terminal is one.
bool atTerminal()
{
    return true;
}

}  // namespace consoleDevice
