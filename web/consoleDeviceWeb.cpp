// The web build's device: the page's terminal.  The page hands its side in
// as Module.dsdemos (see web/run.js): read waits on it, what the
// program writes goes straight to it, and so does every picture, at each
// wait, each step and the end: the page decides which it draws.
#include "consoleDevice.h"

#include <array>
#include <cstring>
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

// An answer typed ahead, taken without leaving the program: a read that
// waits unwinds the whole stack and winds it again, which for a paste
// cost as much as the rest of the answer.  -1 where the read would wait
// or the page's turn has come.
EM_JS(int, pageTake, (char* into, int size), {
    const bytes = Module.dsdemos.take(size);
    if (bytes === null)
        return -1;
    HEAPU8.set(bytes, into);
    return bytes.length;
});

// Whether a long answer has run as long as the page lets it in one go,
// and the page's turn, at its steps and its output as at a read.
EM_JS(bool, pageDue, (), {
    return Module.dsdemos.due();
});

EM_ASYNC_JS(void, pageYield, (), {
    await Module.dsdemos.yield();
});

// The bytes are the page's only for the call: it copies what it keeps.
EM_JS(void, pageWrite, (int stream, const char* from, int size), {
    Module.dsdemos.write(stream, HEAPU8.subarray(from, from + size));
});

// The description decoded by its length: finding its end byte by byte in
// JavaScript took longer than the rest of the picture.  A kind comes as
// its index in pictureKinds: reading its name out of memory, at every
// answer of a paste, was a good share of the answer's cost.
EM_JS(void, pagePicture, (int kind, const char* description, int size), {
    Module.pictureDecoder = Module.pictureDecoder || new TextDecoder();
    const text = size === 0 ? "" : Module.pictureDecoder.decode(HEAPU8.subarray(description, description + size));
    Module.dsdemos.picture(["wait", "step", "end", "passed"][kind], text);
});

// The page answers true (all wanted), false (none) or how many to pass.
EM_JS(int, pageWants, (int kind), {
    const wanted = Module.dsdemos.wants(["wait", "step", "end", "passed"][kind]);
    return wanted === true ? 0 : wanted === false ? -1 : wanted;
});
// clang-format on

// The kinds of pictures, in the order the page's side names them.
constexpr std::array<const char*, 4> pictureKinds{"wait", "step", "end", "passed"};

int kindIndex(const char* kind)
{
    for (std::size_t k = 0; k < pictureKinds.size(); ++k)
        if (std::strcmp(kind, pictureKinds[k]) == 0)
            return static_cast<int>(k);
    return -1;
}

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

void giveTurnWhenDue()
{
    if (pageDue())
        pageYield();
}

void showPicture(const char* kind, const std::string& description)
{
    pagePicture(kindIndex(kind), description.data(), static_cast<int>(description.size()));
    giveTurnWhenDue();
}

int wanted(const char* kind)
{
    return pageWants(kindIndex(kind));
}

}  // namespace

namespace consoleDevice {

void start()
{
    static ErrorBuffer error;
    std::cerr.rdbuf(&error);
    // Before the console's own exit handler, so the last picture comes
    // after it has written the last output.
    picture::view(showPicture, wanted);
}

ssize_t read(char* into, std::size_t size)
{
    int taken = pageTake(into, static_cast<int>(size));
    return taken >= 0 ? taken : pageRead(into, static_cast<int>(size));
}

ssize_t write(const char* from, std::size_t size)
{
    pageWrite(standardOutput, from, static_cast<int>(size));
    giveTurnWhenDue();
    return static_cast<ssize_t>(size);
}

// The page's terminal is one.
bool atTerminal()
{
    return true;
}

}  // namespace consoleDevice
