#include "OutputBuffer.h"

#include <cerrno>

#include "consoleDevice.h"

namespace console {

// A text that fits is copied whole, as put does; the base class's loop
// costs more than the copy.
std::streamsize OutputBuffer::xsputn(const char* from, std::streamsize size)
{
    if (size > epptr() - pptr())
        return std::streambuf::xsputn(from, size);
    std::memcpy(pptr(), from, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
    return size;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c)
{
    if (sync() != 0)
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int OutputBuffer::sync()
{
    const char* next = pbase();
    while (error == 0 && next < pptr()) {
        ssize_t written = consoleDevice::write(next, static_cast<std::size_t>(pptr() - next));
        if (written > 0)
            next += written;
        else if (written == 0)
            error = EIO;  // a device that takes nothing would be asked for ever
        else if (errno != EINTR)
            error = errno;
    }
    setp(block, block + sizeof block);
    return error == 0 ? 0 : -1;
}

}  // namespace console
