// The console layer fuzzed in process: each input chooses the reads, the
// bytes they read and how many bytes a refill hands over.
//
//   byte 0      bit 0 and bit 7: the mode; bits 1 to 6: the refill size,
//               1 to 64 bytes
//   byte 1      how many reads follow, 0 to 63
//   then        one byte a read
//   the rest    the console's input
//
// Mixed mode (bit 0 clear) drives every read in any order and checks what
// each one promises.  Token mode (bit 0 set) drives only the reads that
// take whole tokens and checks each answer against the token itself, read
// whole as a number by from_chars: reading in bounded memory must accept
// and refuse exactly what that does.  needInt and needFloat end the
// process on a refusal, so they are driven only where the token is a
// number; their refusals are left to the fuzzing of the programs.  Line
// mode (bits 0 and 7 set) drives only the sorted list program's read, as
// many times as there are reads, each against the platform's >> into an
// int and ignore(200, '\n') on the same bytes.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "console.h"

namespace {

using console::Read;

void check(bool holds, const char* what)
{
    if (!holds) {
        std::cerr << "console_fuzz: " << what << '\n';
        std::abort();
    }
}

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The reference: a token read whole.

std::size_t skipDigits(const std::string& token, std::size_t at)
{
    while (at < token.size() && token[at] >= '0' && token[at] <= '9')
        ++at;
    return at;
}

std::size_t afterSign(const std::string& token)
{
    return !token.empty() && (token[0] == '+' || token[0] == '-') ? 1 : 0;
}

bool isIntegerForm(const std::string& token)
{
    std::size_t start = afterSign(token);
    std::size_t end = skipDigits(token, start);
    return end > start && end == token.size();
}

bool isDecimalForm(const std::string& token)
{
    std::size_t at = afterSign(token);
    std::size_t end = skipDigits(token, at);
    std::size_t digits = end - at;
    at = end;
    if (at < token.size() && token[at] == '.') {
        end = skipDigits(token, at + 1);
        digits += end - at - 1;
        at = end;
    }
    if (digits == 0)
        return false;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-'))
            ++at;
        end = skipDigits(token, at);
        if (end == at)
            return false;
        at = end;
    }
    return at == token.size();
}

template <typename Number>
bool referenceNumber(const std::string& token, bool (*isForm)(const std::string&), Number& value)
{
    if (!isForm(token))
        return false;
    // from_chars takes a minus sign but no plus sign.
    const char* first = token.data() + (token[0] == '+' ? 1 : 0);
    const char* last = token.data() + token.size();
    auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

std::vector<std::string> tokensOf(const std::string& input)
{
    std::vector<std::string> tokens;
    std::string token;
    for (char c : input) {
        if (!isBlank(c)) {
            token += c;
        } else if (!token.empty()) {
            tokens.push_back(token);
            token.clear();
        }
    }
    if (!token.empty())
        tokens.push_back(token);
    return tokens;
}

bool same(int a, int b)
{
    return a == b;
}

// The same float, the sign of a zero included.
bool same(float a, float b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// Mixed mode: any read in any order.  Once a read has met the end of
// input, every read after it meets the end too.
void mixedReads(const std::vector<std::uint8_t>& reads)
{
    bool over = false;
    auto ended = [&](bool metEnd) {
        check(!over || metEnd, "a read found input after the end");
        over = over || metEnd;
        check(console::ended() == over, "ended() disagrees with the reads");
    };
    for (std::uint8_t read : reads) {
        std::size_t size = 1 + (read >> 4);
        switch (read % 7) {
        case 0: {
            int value = 0;
            ended(console::readInt(value) == Read::end);
            break;
        }
        case 1: {
            float value = 0;
            Read got = console::readFloat(value);
            check(got != Read::value || std::isfinite(value), "a float that is not finite");
            ended(got == Read::end);
            break;
        }
        case 2: {
            std::vector<char> name(size, 'x');
            std::size_t length = console::readName(name.data(), size);
            if (length > 0) {
                const char* end = static_cast<const char*>(std::memchr(name.data(), '\0', size));
                check(end != nullptr, "a name without its null character");
                check(static_cast<std::size_t>(end - name.data()) <= length, "a name longer than its token");
            }
            ended(length == 0);
            break;
        }
        case 3: {
            char answer = ' ';
            bool got = console::readChar(answer);
            check(!got || !isBlank(answer), "a blank for an answer");
            ended(!got);
            break;
        }
        case 4: {
            std::string line;
            bool got = console::readLine(line, size);
            check(!got || line.size() <= size + 1, "a line kept longer than its bound");
            check(line.find('\n') == std::string::npos, "a line feed inside a line");
            ended(!got);
            break;
        }
        case 5: {
            int value = 0;
            ended(console::readIntDroppingLine(value) == Read::end);
            break;
        }
        case 6: {
            int value = 0;
            ended(!console::askInt("", value));
            break;
        }
        }
    }
}

// Token mode: the reads that take one token, or, for askInt, tokens up to
// the first integer, each checked against the token itself; a null token
// is none left.

// readInt or readFloat, against the token read whole.
template <typename Number>
void expectNumber(const std::string* token, bool (*isForm)(const std::string&), Read (*read)(Number&))
{
    Number whole = 0;
    const bool isNumber = token != nullptr && referenceNumber(*token, isForm, whole);
    Number value = 0;
    Read got = read(value);
    check(got == (token == nullptr ? Read::end
                  : isNumber       ? Read::value
                                   : Read::notNumber),
          "a number read took another token");
    check(!isNumber || same(value, whole), "a number read gave another value");
}

void expectReadName(const std::string* token, std::size_t size)
{
    const std::string whole = token != nullptr ? *token : "";
    std::vector<char> name(size);
    std::size_t length = console::readName(name.data(), size);
    check(length == whole.size(), "readName took another token");
    check(std::string(name.data(), std::min(length, size - 1)) == whole.substr(0, size - 1),
          "readName kept another name");
}

// Returns the token askInt took, or none.
const std::string* expectAskInt(const std::vector<std::string>& all, std::size_t& next)
{
    int whole = 0;
    while (next < all.size() && !referenceNumber(all[next], isIntegerForm, whole))
        ++next;
    int value = 0;
    bool got = console::askInt("", value);
    check(got == (next < all.size()), "askInt stopped elsewhere");
    check(!got || value == whole, "askInt gave another value");
    return got ? &all[next] : nullptr;
}

// False when the token is no number: a refusal would end the process.
bool expectNeed(const std::string* token)
{
    int whole = 0;
    float decimal = 0;
    if (token != nullptr && referenceNumber(*token, isIntegerForm, whole)) {
        check(console::needInt("the fuzzed value") == whole, "needInt gave another value");
        return true;
    }
    if (token != nullptr && referenceNumber(*token, isDecimalForm, decimal)) {
        check(same(console::needFloat("the fuzzed value"), decimal), "needFloat gave another value");
        return true;
    }
    return false;
}

void tokenReads(const std::vector<std::uint8_t>& reads, const std::vector<std::string>& all)
{
    std::size_t next = 0;
    bool over = false;
    for (std::uint8_t read : reads) {
        const std::string* token = next < all.size() ? &all[next] : nullptr;
        switch (read % 5) {
        case 0:
            expectNumber(token, isIntegerForm, console::readInt);
            break;
        case 1:
            expectNumber(token, isDecimalForm, console::readFloat);
            break;
        case 2:
            expectReadName(token, 1 + (read >> 4));
            break;
        case 3:
            token = expectAskInt(all, next);
            break;
        default:
            if (!expectNeed(token))
                continue;
            break;
        }
        // A read that found no token left has met the end of input.
        over = over || token == nullptr;
        if (token != nullptr)
            ++next;
        check(console::ended() == over, "ended() disagrees with the tokens");
    }
}

// Line mode: readIntDroppingLine against a string stream of the same input.
void droppingLineReads(std::size_t count, const std::string& input)
{
    std::istringstream reference(input);
    bool over = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Only blanks left is the end of input, where >> would find none.
        const bool atEnd = (reference >> std::ws).eof();
        reference.clear();
        int whole = 0;
        Read expected = Read::end;
        if (!atEnd) {
            reference >> whole;
            expected = reference.fail() ? Read::notNumber : Read::value;
            reference.clear();
            reference.ignore(200, '\n');
            reference.clear();
        }
        int value = 0;
        Read got = console::readIntDroppingLine(value);
        check(got == expected, "readIntDroppingLine told another outcome than >>");
        check(got == Read::end || value == whole, "readIntDroppingLine gave another value than >>");
        over = over || atEnd;
        check(console::ended() == over, "ended() disagrees with the stream");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Prompts go nowhere: a stream in a failed state writes nothing.
    std::cout.setstate(std::ios::badbit);
    std::size_t at = 0;
    std::uint8_t head = at < size ? data[at++] : 0;
    std::size_t count = at < size ? data[at++] % 64 : 0;
    count = std::min(count, size - at);
    std::vector<std::uint8_t> reads(data + at, data + at + count);
    at += count;
    const std::string input(reinterpret_cast<const char*>(data + at), size - at);
    console::takeInput(input.data(), input.size(), 1 + (head >> 1) % 64);
    if ((head & 1) == 0)
        mixedReads(reads);
    else if ((head & 0x80) != 0)
        droppingLineReads(reads.size(), input);
    else
        tokenReads(reads, tokensOf(input));
    return 0;
}
