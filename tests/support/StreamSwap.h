// A buffer of the test's own in place of a standard stream's, for the life
// of the object: input typed from a string, output caught or dropped.
#pragma once

#include <ios>
#include <streambuf>

class StreamSwap {
public:
    StreamSwap(std::ios& stream, std::streambuf& buffer) : stream(stream), saved(stream.rdbuf(&buffer)) {}
    ~StreamSwap() { stream.rdbuf(saved); }
    StreamSwap(const StreamSwap&) = delete;
    StreamSwap& operator=(const StreamSwap&) = delete;

private:
    std::ios& stream;
    std::streambuf* saved;
};
