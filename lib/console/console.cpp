#include "console.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <streambuf>
#include <system_error>

#include "OutputBuffer.h"
#include "consoleDevice.h"
#include "fromChars.h"

namespace console {
namespace {

const char* programName = "program";
bool inputEnded = false;
void (*waitListener)() = nullptr;

// A read's result, with the end of input remembered where it met it.
template <typename Result>
Result noted(Result result)
{
    if (result == Result::end)
        inputEnded = true;
    return result;
}

bool noted(bool got)
{
    if (!got)
        inputEnded = true;
    return got;
}

// A signal that interrupts the wait for input is no answer; wait again.
ssize_t readFromDevice(char* block, std::size_t size)
{
    ssize_t got;
    do
        got = consoleDevice::read(block, size);
    while (got < 0 && errno == EINTR);
    return got;
}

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
public:
    // Input from these bytes instead, handed over `piece` bytes a refill.
    void takeFrom(const char* bytes, std::size_t size, std::size_t piece)
    {
        fromBytes = true;
        source = bytes;
        sourceLeft = size;
        sourcePiece = std::min(std::max<std::size_t>(piece, 1), sizeof block);
        ended = false;
        setg(block, block, block);
    }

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
        if (waitListener != nullptr)
            waitListener();
        ssize_t got = refill();
        // Input that cannot be read is no end of input: the dialogue ends
        // with a failure, whatever the end would have done.
        if (got < 0)
            fail(std::string("cannot read standard input: ") + std::strerror(errno));
        if (got == 0) {
            ended = true;
            // Ctrl-D leaves the cursor after the prompt; what comes next
            // starts on a line of its own, as after the Enter key.
            if (!fromBytes && consoleDevice::atTerminal())
                std::cout.put('\n');
            return traits_type::eof();
        }
        setg(block, block, block + got);
        return traits_type::to_int_type(*gptr());
    }

private:
    ssize_t refill()
    {
        if (!fromBytes)
            return readFromDevice(block, sizeof block);
        std::size_t got = std::min(sourcePiece, sourceLeft);
        std::memcpy(block, source, got);
        source += got;
        sourceLeft -= got;
        return static_cast<ssize_t>(got);
    }

    // cppcheck-suppress uninitMemberVarPrivate
    char block[1 << 16];
    bool ended = false;
    bool fromBytes = false;
    const char* source = nullptr;
    std::size_t sourceLeft = 0;
    std::size_t sourcePiece = 0;
};

InputBuffer& input()
{
    static InputBuffer* buffer = new InputBuffer;
    return *buffer;
}

constexpr int eof = std::char_traits<char>::eof();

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
        std::cerr << programName << ": cannot write standard output: " << std::strerror(output().failure()) << '\n';
        std::_Exit(1);
    }
}

int skipBlanks(std::streambuf& in)
{
    int c = in.sgetc();
    while (c != eof && isBlank(c))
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
    while (c != eof && !isBlank(c)) {
        if (length < keep)
            kept.push_back(static_cast<char>(c));
        ++length;
        c = in.snextc();
    }
    return length;
}

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

// Consumes what is left of a token; true when nothing was left of it.
bool tokenEnds(std::streambuf& in, int c)
{
    bool ends = c == eof || isBlank(c);
    while (c != eof && !isBlank(c))
        c = in.snextc();
    return ends;
}

// Takes an optional sign; returns the character after it.
int takeSign(std::streambuf& in, int c, bool& negative)
{
    negative = c == '-';
    return c == '+' || c == '-' ? in.snextc() : c;
}

// A number's digits, read one at a time so that no token, however long, is
// held whole: zeros before the first significant digit are only counted,
// the first `most` significant digits are kept, and of the rest it is only
// noted whether any is not 0.
struct Digits {
    explicit Digits(std::size_t most) : most(most) {}

    std::size_t significant() const { return count - leadingZeros; }

    std::size_t most;
    std::size_t count = 0;
    std::size_t leadingZeros = 0;
    std::string kept;
    bool droppedNonZero = false;
};

// Takes the run of digits that starts at c; returns the character after it.
int takeDigits(std::streambuf& in, int c, Digits& digits)
{
    for (; isDigit(c); c = in.snextc()) {
        ++digits.count;
        if (digits.kept.empty() && c == '0')
            ++digits.leadingZeros;
        else if (digits.kept.size() < digits.most)
            digits.kept.push_back(static_cast<char>(c));
        else if (c != '0')
            digits.droppedNonZero = true;
    }
    return c;
}

// The value of at most 18 kept digits.
long long valueOf(const Digits& digits)
{
    long long value = 0;
    for (char digit : digits.kept)
        value = value * 10 + (digit - '0');
    return value;
}

// What a float starts with: an optional sign, then digits.
struct Number {
    explicit Number(std::size_t most) : digits(most) {}

    bool negative = false;
    Digits digits;
};

// Skips blanks and takes the sign and the digits after it, leaving c at
// the character after them.  False when only blanks were left.
bool takeNumber(std::streambuf& in, Number& number, int& c)
{
    c = skipBlanks(in);
    if (c == eof)
        return false;
    c = takeDigits(in, takeSign(in, c, number.negative), number.digits);
    return true;
}

// How a number's token was read: the finer reasons behind Read::notNumber
// give the straight-line programs' messages.
enum class Parse { value, malformed, outOfRange, nearZero, end };

// An optional sign and the run of decimal digits after it, read as the
// platform's >> into an int reads them: the sign and every digit are
// consumed, the character after them is not.  The magnitude stops growing
// once it is past every int's, so that a run of any length is read in a
// fixed space and still tells a value out of range.
struct Integer {
    // The value, or the nearest int to it; 0 where no digit came.
    int nearest() const
    {
        long long whole = static_cast<long long>(magnitude);
        return static_cast<int>(std::clamp<long long>(negative ? -whole : whole, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    }

    bool fits() const
    {
        const unsigned long long most = std::numeric_limits<int>::max();
        return magnitude <= (negative ? most + 1 : most);
    }

    bool negative = false;
    bool digits = false;
    unsigned long long magnitude = 0;
};

constexpr unsigned long long pastEveryInt = 10000000000;  // 10^10

// Takes the sign and the digits that start at c; returns the character
// after them.
int takeInteger(std::streambuf& in, int c, Integer& number)
{
    for (c = takeSign(in, c, number.negative); isDigit(c); c = in.snextc()) {
        number.digits = true;
        if (number.magnitude < pastEveryInt)
            number.magnitude = number.magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    return c;
}

// An optional sign, then decimal digits and nothing else.
Parse parseInt(int& value)
{
    std::streambuf& in = *std::cin.rdbuf();
    int c = skipBlanks(in);
    if (c == eof)
        return Parse::end;
    Integer number;
    c = takeInteger(in, c, number);
    if (!tokenEnds(in, c) || !number.digits)
        return Parse::malformed;
    if (!number.fits())
        return Parse::outOfRange;
    value = number.nearest();
    return Parse::value;
}

// More significant digits than any halfway point between two floats has
// (at most 113), so that the digits dropped after them, with whether any
// of them is not 0, round as the whole token would.
constexpr std::size_t floatDigits = 200;

// An exponent is held up to this size, far beyond any token's length, so
// that a saturated one still decides the value as the exact one would.
constexpr std::size_t exponentDigits = 17;
constexpr long long exponentBound = 100000000000000000;  // 10^17

// A decimal exponent beyond this makes any nonzero value of 200 digits
// overflow or underflow a float all the same.
constexpr long long exponentShown = 100000;

// An optional sign, digits with an optional point, an optional exponent.
// The value is the significant digits as 0.ddd times ten to a power worked
// out from where the point stood and the exponent; from_chars rounds that
// and checks the range.
Parse parseFloat(float& value)
{
    std::streambuf& in = *std::cin.rdbuf();
    Number number(floatDigits);
    int c = eof;
    if (!takeNumber(in, number, c))
        return Parse::end;
    Digits& digits = number.digits;
    const std::size_t whole = digits.count;
    if (c == '.')
        c = takeDigits(in, in.snextc(), digits);
    bool formed = digits.count > 0;
    long long exponent = 0;
    if (formed && (c == 'e' || c == 'E')) {
        bool negativeExponent = false;
        Digits written(exponentDigits);
        c = takeDigits(in, takeSign(in, in.snextc(), negativeExponent), written);
        formed = written.count > 0;
        exponent = written.significant() > exponentDigits ? exponentBound : valueOf(written);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (!tokenEnds(in, c) || !formed)
        return Parse::malformed;
    std::string text = number.negative ? "-" : "";
    long long power = 0;
    if (digits.kept.empty()) {
        text += "0";
    } else {
        power = static_cast<long long>(whole) - static_cast<long long>(digits.leadingZeros) + exponent;
        power = std::clamp(power, -exponentShown, exponentShown);
        text += "0." + digits.kept + (digits.droppedNonZero ? "1" : "") + "e" + std::to_string(power);
    }
    float parsed = 0;
    auto result = fromChars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc())
        return power > 0 ? Parse::outOfRange : Parse::nearZero;
    value = parsed;
    return Parse::value;
}

Read asRead(Parse parse)
{
    if (parse == Parse::value)
        return Read::value;
    return parse == Parse::end ? Read::end : Read::notNumber;
}

}  // namespace

void takeInput(const char* bytes, std::size_t size, std::size_t piece)
{
    input().takeFrom(bytes, size, piece);
    std::cin.rdbuf(&input());
    std::cin.clear();
    inputEnded = false;
}

void onWait(void (*listener)())
{
    waitListener = listener;
}

void start(const char* program)
{
    programName = program;
    consoleDevice::start();
    std::ios_base::sync_with_stdio(false);
    std::cin.rdbuf(&input());
    std::cout.rdbuf(&output());
    out.own = &output();
    std::cin.tie(nullptr);
    std::cerr.tie(&std::cout);
    // A reader that has gone is a write error like any other, reported with
    // status 1, not a silent death.  Should this fail, the signal still
    // ends the program at once.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    // Output past a file-size limit, the same: the write fails with EFBIG.
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
    if (std::atexit(finish) != 0)
        fail("cannot arrange for the output to be written at exit");
}

Read readInt(int& value)
{
    return asRead(noted(parseInt(value)));
}

Read readFloat(float& value)
{
    return asRead(noted(parseFloat(value)));
}

std::size_t readName(char* name, std::size_t size)
{
    std::string token;
    std::size_t length = readToken(token, size - 1);
    if (noted(length != 0))
        std::memcpy(name, token.c_str(), token.size() + 1);
    return length;
}

bool readChar(char& answer)
{
    std::streambuf& in = *std::cin.rdbuf();
    if (!noted(skipBlanks(in) != eof))
        return false;
    answer = static_cast<char>(in.sbumpc());
    return true;
}

bool readLine(std::string& line, std::size_t most)
{
    std::streambuf& in = *std::cin.rdbuf();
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
    // A CR before the line feed belongs to the line end, not to the line;
    // one that input ends right after is a blank of the line.
    if (c == '\n') {
        in.sbumpc();
        if (length == line.size() && !line.empty() && line.back() == '\r')
            line.pop_back();
    }
    if (line.size() > most)
        line.resize(most + 1);
    return true;
}

Read readIntDroppingLine(int& value)
{
    std::streambuf& in = *std::cin.rdbuf();
    // Input has ended only where nothing but blanks is left: a lone sign
    // at the very end is an answer that is not a number.
    int c = skipBlanks(in);
    if (c == eof)
        return noted(Read::end);
    Integer number;
    c = takeInteger(in, c, number);
    value = number.nearest();
    // Then the line is dropped as ignore(200, '\n') drops it, looking at the
    // character after each one it drops.
    constexpr int most = 200;
    int dropped = 0;
    for (; dropped < most && c != eof && c != '\n'; ++dropped)
        c = in.snextc();
    if (c == '\n' && dropped < most)
        in.sbumpc();
    return noted(number.digits && number.fits() ? Read::value : Read::notNumber);
}

bool askInt(const char* prompt, int& value)
{
    for (;;) {
        out << prompt;
        Read read = readInt(value);
        if (read != Read::notNumber)
            return read == Read::value;
    }
}

namespace {

// A limit as a message gives it: an int in full, a float to the nine
// digits that tell it from its neighbours.
std::string shown(int value)
{
    return std::to_string(value);
}

std::string shown(float value)
{
    char text[32];
    static_cast<void>(std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value)));
    return text;
}

template <typename Number>
Number need(Parse parse, Number value, const char* kind, const std::string& what)
{
    using limits = std::numeric_limits<Number>;
    switch (parse) {
    case Parse::value:
        break;
    case Parse::malformed:
        fail(std::string("expected ") + kind + " for " + what);
    case Parse::outOfRange:
        fail(what + " is out of range (" + shown(limits::lowest()) + " to " + shown(limits::max()) + ")");
    case Parse::nearZero:
        fail(what + " is too close to 0 for a float (the nearest nonzero float is " + shown(limits::denorm_min()) +
             ")");
    case Parse::end:
        fail("input ended before " + what);
    }
    return value;
}

}  // namespace

int needInt(const std::string& what)
{
    int value = 0;
    Parse parse = noted(parseInt(value));
    return need(parse, value, "an integer", what);
}

float needFloat(const std::string& what)
{
    float value = 0;
    Parse parse = noted(parseFloat(value));
    return need(parse, value, "a decimal number", what);
}

Writer& Writer::operator<<(float value)
{
    std::cout << value;
    return *this;
}

Writer& Writer::operator<<(const void* address)
{
    std::cout << address;
    return *this;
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
