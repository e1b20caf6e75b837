#include "console.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <system_error>

#include "consoleDevice.h"
#include "fromChars.h"

namespace console {
namespace {

const char* programName = "program";
bool inputEnded = false;

Read noted(Read read)
{
    if (read == Read::end)
        inputEnded = true;
    return read;
}

bool noted(bool got)
{
    if (!got)
        inputEnded = true;
    return got;
}

// Standard output, written to descriptor 1 a block at a time.  The first
// failed write is remembered and later output dropped; the program ends,
// reporting the failure, at its next wait for input at the latest.
class OutputBuffer : public std::streambuf {
public:
    OutputBuffer() { setp(block, block + sizeof block); }

    bool failed() const { return error != 0; }
    int failure() const { return error; }

protected:
    int_type overflow(int_type c) override
    {
        if (sync() != 0)
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

    int sync() override
    {
        const char* next = pbase();
        while (error == 0 && next < pptr()) {
            ssize_t written = consoleDevice::write(next, static_cast<std::size_t>(pptr() - next));
            if (written > 0)
                next += written;
            else if (written < 0 && errno != EINTR)
                error = errno;
        }
        setp(block, block + sizeof block);
        return error == 0 ? 0 : -1;
    }

private:
    char block[1 << 16];
    int error = 0;
};

// The buffers are never destroyed: the runtime flushes std::cout after
// every static object has gone, and that flush must find its buffer.
OutputBuffer& output()
{
    static OutputBuffer* buffer = new OutputBuffer;
    return *buffer;
}

// Standard input, read from descriptor 0.  Before every refill, which is
// the moment the program may have to wait, standard output is flushed, so
// the prompt is on the screen; while answers are already waiting in the
// block, nothing is flushed.  The block needs no setting up: the get area
// stays empty until a read has filled it.
class InputBuffer : public std::streambuf {
protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        // A terminal reports the end of input once; asking again would wait
        // for more typing.
        if (ended)
            return traits_type::eof();
        std::cout.flush();
        // A dialogue nobody can see goes no further.
        if (output().failed())
            std::exit(1);
        ssize_t got;
        do
            got = consoleDevice::read(block, sizeof block);
        while (got < 0 && errno == EINTR);
        // A read error (a closed descriptor, say) counts as end of input.
        if (got <= 0) {
            ended = true;
            return traits_type::eof();
        }
        setg(block, block, block + got);
        return traits_type::to_int_type(*gptr());
    }

private:
    // cppcheck-suppress uninitMemberVarPrivate
    char block[1 << 16];
    bool ended = false;
};

InputBuffer& input()
{
    static InputBuffer* buffer = new InputBuffer;
    return *buffer;
}

// std::isspace in the C locale, which no program changes, without a call
// into the C library for every character read.
bool isBlank(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Run at exit, however the program ends: all output reaches the reader,
// and a failure to write it makes the exit status 1.
void finish()
{
    std::cout.flush();
    if (output().failed()) {
        std::cerr << programName << ": cannot write standard output: "
                  << std::strerror(output().failure()) << '\n';
        std::_Exit(1);
    }
}

int skipBlanks(std::streambuf& in)
{
    int c = in.sgetc();
    while (c != std::char_traits<char>::eof() && isBlank(c))
        c = in.snextc();
    return c;
}

// Skips blanks and reads one token, keeping at most `keep` characters of it;
// the rest of the token is consumed all the same.  Returns the token's whole
// length, 0 at end of input.
std::size_t readToken(std::string& kept, std::size_t keep)
{
    std::streambuf& in = *std::cin.rdbuf();
    int c = skipBlanks(in);
    kept.clear();
    std::size_t length = 0;
    while (c != std::char_traits<char>::eof() && !isBlank(c)) {
        if (length < keep)
            kept.push_back(static_cast<char>(c));
        ++length;
        c = in.snextc();
    }
    return length;
}

// A number's token is kept whole up to this length, zeros before its
// digits and all; only a longer one, which no reader types, is refused, so
// that no input can make a read hold more.
constexpr std::size_t numberToken = 1 << 20;

std::size_t skipDigits(const std::string& token, std::size_t& at)
{
    std::size_t from = at;
    while (at < token.size() && std::isdigit(static_cast<unsigned char>(token[at])) != 0)
        ++at;
    return at - from;
}

std::size_t signLength(const std::string& token)
{
    return !token.empty() && (token[0] == '+' || token[0] == '-') ? 1 : 0;
}

// An optional sign, then decimal digits and nothing else.
bool isIntegerForm(const std::string& token)
{
    std::size_t at = signLength(token);
    return skipDigits(token, at) > 0 && at == token.size();
}

// An optional sign, digits with an optional point, an optional exponent.
bool isDecimalForm(const std::string& token)
{
    std::size_t at = signLength(token);
    std::size_t mantissa = skipDigits(token, at);
    if (at < token.size() && token[at] == '.') {
        ++at;
        mantissa += skipDigits(token, at);
    }
    if (mantissa == 0)
        return false;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-'))
            ++at;
        if (skipDigits(token, at) == 0)
            return false;
    }
    return at == token.size();
}

// Reads a token of the given form into value; from_chars checks the range.
template <typename Number>
Read readNumber(Number& value, bool (*isForm)(const std::string&))
{
    std::string token;
    std::size_t length = readToken(token, numberToken);
    if (length == 0)
        return Read::end;
    if (length > numberToken || !isForm(token))
        return Read::notNumber;
    // from_chars takes a minus sign but no plus sign.
    const char* first = token.data() + (token[0] == '+' ? 1 : 0);
    const char* last = token.data() + token.size();
    Number parsed{};
    auto result = fromChars(first, last, parsed);
    if (result.ec != std::errc() || result.ptr != last)
        return Read::notNumber;
    value = parsed;
    return Read::value;
}

}  // namespace

void start(const char* program)
{
    programName = program;
    consoleDevice::start();
    std::ios_base::sync_with_stdio(false);
    std::cin.rdbuf(&input());
    std::cout.rdbuf(&output());
    std::cin.tie(nullptr);
    std::cerr.tie(&std::cout);
    // A reader that has gone is a write error like any other, reported with
    // status 1, not a silent death.  Should this fail, the signal still
    // ends the program at once.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    if (std::atexit(finish) != 0)
        fail("cannot arrange for the output to be written at exit");
}

Read readInt(int& value)
{
    return noted(readNumber(value, isIntegerForm));
}

Read readFloat(float& value)
{
    return noted(readNumber(value, isDecimalForm));
}

bool readName(char* name, std::size_t size)
{
    std::string token;
    if (!noted(readToken(token, size - 1) != 0))
        return false;
    std::memcpy(name, token.c_str(), token.size() + 1);
    return true;
}

bool readChar(char& answer)
{
    std::streambuf& in = *std::cin.rdbuf();
    if (!noted(skipBlanks(in) != std::char_traits<char>::eof()))
        return false;
    answer = static_cast<char>(in.sbumpc());
    return true;
}

bool readLine(std::string& line, std::size_t most)
{
    std::streambuf& in = *std::cin.rdbuf();
    const int eof = std::char_traits<char>::eof();
    int c = in.sgetc();
    if (!noted(c != eof))
        return false;
    line.clear();
    std::size_t length = 0;
    // Room for the line, a CR and one character more, which marks it long.
    while (c != eof && c != '\n') {
        if (length < most + 2)
            line.push_back(static_cast<char>(c));
        ++length;
        c = in.snextc();
    }
    if (c == '\n')
        in.sbumpc();
    // A CR before the line feed belongs to the line end, not to the line.
    if (length == line.size() && !line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > most)
        line.resize(most + 1);
    return true;
}

Read readIntDroppingLine(int& value)
{
    // Input has ended only where nothing but blanks is left: a lone sign
    // at the very end is an answer that is not a number.
    if (skipBlanks(*std::cin.rdbuf()) == std::char_traits<char>::eof())
        return noted(Read::end);
    std::cin >> value;
    Read read = std::cin.fail() ? Read::notNumber : Read::value;
    std::cin.clear();
    std::cin.ignore(200, '\n');
    std::cin.clear();
    return noted(read);
}

bool askInt(const char* prompt, int& value)
{
    for (;;) {
        std::cout << prompt;
        Read read = readInt(value);
        if (read != Read::notNumber)
            return read == Read::value;
    }
}

namespace {

template <typename Number>
Number need(Read read, Number value, const char* kind, const std::string& what)
{
    if (read == Read::notNumber)
        fail(std::string("expected ") + kind + " for " + what);
    if (read == Read::end)
        fail("input ended before " + what);
    return value;
}

}  // namespace

int needInt(const std::string& what)
{
    int value = 0;
    Read read = readInt(value);
    return need(read, value, "an integer", what);
}

float needFloat(const std::string& what)
{
    float value = 0;
    Read read = readFloat(value);
    return need(read, value, "a decimal number", what);
}

bool ended()
{
    return inputEnded;
}

void fail(const std::string& what)
{
    std::cerr << programName << ": " << what << '\n';
    std::exit(1);
}

}  // namespace console
