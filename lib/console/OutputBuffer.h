// Standard output, written to the console's device a block at a time.  The
// first failed write is remembered and later output dropped; the program
// ends, reporting the failure, at its next wait for input at the latest.
#pragma once

#include <cstddef>
#include <cstring>
#include <streambuf>

namespace console {

class OutputBuffer : public std::streambuf {
public:
    OutputBuffer() { setp(block, block + sizeof block); }

    bool failed() const { return error != 0; }
    int failure() const { return error; }

    // A text that fits is copied in, inline: for the short texts the
    // programs write, the stream buffer's virtual path costs more than the
    // copy.  A longer one takes that path, which writes the block out.
    void put(const char* text, std::size_t size)
    {
        if (size > static_cast<std::size_t>(epptr() - pptr())) {
            sputn(text, static_cast<std::streamsize>(size));
            return;
        }
        std::memcpy(pptr(), text, size);
        pbump(static_cast<int>(size));
    }

protected:
    std::streamsize xsputn(const char* from, std::streamsize size) override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    char block[1 << 16];
    int error = 0;
};

}  // namespace console
