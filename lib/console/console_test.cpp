// What the console layer takes for a number, a name, a character and a line.

#include <cfloat>
#include <climits>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StreamSwap.h"
#include "console.h"

namespace {

using console::Read;

// Feeds the console from a string for the life of the object, three bytes
// a refill, so that tokens and line ends straddle refills, or `piece`.
class Input {
public:
    explicit Input(const std::string& text, std::size_t piece = 3) : text(text), saved(std::cin.rdbuf())
    {
        console::takeInput(this->text.data(), this->text.size(), piece);
    }
    ~Input() { std::cin.rdbuf(saved); }

private:
    std::string text;
    std::streambuf* saved;
};

struct IntCase {
    std::string input;
    Read read;
    int value;
};

struct FloatCase {
    std::string input;
    Read read;
    float value;
};

}  // namespace

TEST(console, IntegerTokens)
{
    const std::vector<IntCase> cases = {
        {"42", Read::value, 42},
        {"  -7\n", Read::value, -7},
        {"+5", Read::value, 5},
        {"2147483647", Read::value, INT_MAX},
        {"-2147483648", Read::value, INT_MIN},
        {"0007", Read::value, 7},
        {"2147483648", Read::notNumber, 0},
        {"99999999999", Read::notNumber, 0},
        {"12abc", Read::notNumber, 0},
        {"abc", Read::notNumber, 0},
        {"1.5", Read::notNumber, 0},
        {"+-5", Read::notNumber, 0},
        {"-", Read::notNumber, 0},
        {"+", Read::notNumber, 0},
        {"0x10", Read::notNumber, 0},
        {std::string("1\0", 2), Read::notNumber, 0},
        {"-2147483649", Read::notNumber, 0},
        {"12345678901", Read::notNumber, 0},
        {"-0", Read::value, 0},
        {"+0000000002147483647", Read::value, INT_MAX},
        {"00000000000", Read::value, 0},
        {"-000000000002147483648", Read::value, INT_MIN},
        {"", Read::end, 0},
        {" \n\t\r\n", Read::end, 0},
    };
    // Each token straddling refills, and whole in one, read a byte at a
    // time or in place (once a read before it has filled the block); then
    // the read after it starts right after it.
    for (const IntCase& c : cases) {
        for (std::size_t piece : {std::size_t{3}, std::size_t{1} << 16}) {
            SCOPED_TRACE("input: " + c.input + ", a refill of " + std::to_string(piece));
            Input input("0 " + c.input + " 5", piece);
            int value = -1;
            EXPECT_EQ(Read::value, console::readInt(value));
            EXPECT_EQ(0, value);
            EXPECT_EQ(c.read == Read::end ? Read::value : c.read, console::readInt(value));
            EXPECT_EQ(c.read == Read::end ? 5 : c.value, value);
            if (c.read != Read::end) {
                EXPECT_EQ(Read::value, console::readInt(value));
                EXPECT_EQ(5, value);
            }
            EXPECT_EQ(Read::end, console::readInt(value));
        }
    }
}

TEST(console, LongNumbersAreReadWhole)
{
    // Zeros before the digits, and after the point, do not make a number
    // any less of a number, however many there are.
    const std::string zeros(1 << 21, '0');
    Input input(zeros + "3 -" + zeros + "5 1." + zeros + " 0." + zeros + "1e+" + std::to_string(zeros.size() + 1) +
                " " + std::string(2 << 20, '7') + " 4");
    int whole = 0;
    float fraction = 0;
    EXPECT_EQ(Read::value, console::readInt(whole));
    EXPECT_EQ(3, whole);
    EXPECT_EQ(Read::value, console::readInt(whole));
    EXPECT_EQ(-5, whole);
    EXPECT_EQ(Read::value, console::readFloat(fraction));
    EXPECT_EQ(1.0f, fraction);
    EXPECT_EQ(Read::value, console::readFloat(fraction));
    EXPECT_EQ(1.0f, fraction);
    // Too many significant digits for an int: consumed and refused, and the
    // next read starts after it.
    EXPECT_EQ(Read::notNumber, console::readInt(whole));
    EXPECT_EQ(Read::value, console::readInt(whole));
    EXPECT_EQ(4, whole);
}

// 16777217 lies halfway between two floats and rounds to the even one,
// 16777216; anything above it, however far down the digits, rounds up.
TEST(console, DigitsFarDownStillDecideTheRounding)
{
    const std::string zeros(300, '0');
    const std::vector<FloatCase> cases = {
        {"16777217", Read::value, 16777216.0f},
        {"16777217." + zeros, Read::value, 16777216.0f},
        {"16777217." + zeros + "1", Read::value, 16777218.0f},
        {"16777216." + std::string(300, '9'), Read::value, 16777216.0f},
        {"1677721" + std::string(300, '7') + "e-299", Read::value, 16777218.0f},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE("input: " + c.input.substr(0, 20) + "...");
        Input input(c.input);
        float value = 0;
        EXPECT_EQ(c.read, console::readFloat(value));
        EXPECT_EQ(c.value, value);
    }
}

// The sorted list program reads as the platform's >> into an int and then
// ignore(200, '\n') read: the console's own parse gives the same value, the
// same failure and leaves the same input behind, whatever the token.
TEST(console, DroppingLineReadsAsTheStreamDoes)
{
    const std::string nines(300, '9');
    const std::vector<std::string> inputs = {
        "42\n",
        "-7\n",
        "+5\n",
        "0007\n",
        "-0\n",
        "+0\n",
        std::string(300, '0') + "12\n",
        "2147483647\n",
        "2147483648\n",
        "-2147483648\n",
        "-2147483649\n",
        "99999999999\n",
        "-99999999999\n",
        "9223372036854775807\n",
        "9223372036854775808\n",
        "-9223372036854775809\n",
        "18446744073709551616\n",
        nines + "\n5\n",
        "-" + nines + "\n",
        "+\n",
        "-\n",
        "+",
        "-",
        "+-5\n",
        "-+5\n",
        "--5\n",
        "- 5\n",
        "+ 5\n",
        "12abc 4\n7\n",
        "abc\n5\n",
        "1.5\n",
        ".5\n",
        "0x1A\n",
        "1e5\n",
        "\xd9\xa3\n",
        "  \t 42\n",
        "\v\f\r7\n",
        std::string("\0\n5\n", 4),
        std::string("3\0"
                    "9\n",
                    4),
        "12",
        "5\r\n6\n",
        "1" + std::string(198, 'x') + "\n8\n",
        "1" + std::string(199, 'x') + "\n8\n",
        "1" + std::string(200, 'x') + "\n8\n",
        "x" + std::string(250, ' ') + "\n8\n",
    };
    for (const std::string& text : inputs) {
        SCOPED_TRACE("input: " + testing::PrintToString(text));
        std::istringstream stream(text);
        int expected = -1;
        stream >> expected;
        Read expectedRead = stream.fail() ? Read::notNumber : Read::value;
        stream.clear();
        stream.ignore(200, '\n');
        stream.clear();
        std::string expectedRest{std::istreambuf_iterator<char>(stream), {}};

        Input input(text);
        int value = -1;
        EXPECT_EQ(expectedRead, console::readIntDroppingLine(value));
        EXPECT_EQ(expected, value);
        EXPECT_EQ(expectedRest, (std::string{std::istreambuf_iterator<char>(std::cin.rdbuf()), {}}));
    }
}

// Only blanks left is the end of input, not an answer.
TEST(console, DroppingLineMeetsTheEnd)
{
    for (const std::string text : {"", " \n\t\r\n"}) {
        Input input(text);
        int value = -1;
        EXPECT_EQ(Read::end, console::readIntDroppingLine(value));
        EXPECT_EQ(-1, value);
        EXPECT_TRUE(console::ended());
    }
}

TEST(console, AFailedReadConsumesItsTokenOnly)
{
    Input input("12abc 9\r\n");
    int value = 0;
    EXPECT_EQ(Read::notNumber, console::readInt(value));
    EXPECT_EQ(Read::value, console::readInt(value));
    EXPECT_EQ(9, value);
    EXPECT_EQ(Read::end, console::readInt(value));
    EXPECT_TRUE(console::ended());
}

TEST(console, FloatTokens)
{
    const std::vector<FloatCase> cases = {
        {"3.5", Read::value, 3.5f},
        {"-2", Read::value, -2.0f},
        {"+.5", Read::value, 0.5f},
        {"5.", Read::value, 5.0f},
        {"1e3", Read::value, 1000.0f},
        {"2.5E-1", Read::value, 0.25f},
        {"inf", Read::notNumber, 0},
        {"nan", Read::notNumber, 0},
        {"0x1p3", Read::notNumber, 0},
        {"1e", Read::notNumber, 0},
        {".", Read::notNumber, 0},
        {"1e50", Read::notNumber, 0},
        {"1.2.3", Read::notNumber, 0},
        {"", Read::end, 0},
        {"3.4028235e38", Read::value, FLT_MAX},
        {"-3.4028235e38", Read::value, -FLT_MAX},
        {"3.4028236e38", Read::notNumber, 0},
        {"1e39", Read::notNumber, 0},
        {"1e-45", Read::value, 1e-45f},
        {"1e-46", Read::notNumber, 0},
        {"-1e-50", Read::notNumber, 0},
        {"0e99999999999999999999", Read::value, 0},
        {"0.000e-99999999999999999999", Read::value, 0},
        {"1e99999999999999999999", Read::notNumber, 0},
        {"1e-99999999999999999999", Read::notNumber, 0},
        {"0.00001e5", Read::value, 1.0f},
        {"1e+", Read::notNumber, 0},
        {"e5", Read::notNumber, 0},
        {"1e5x", Read::notNumber, 0},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE("input: " + c.input);
        Input input(c.input);
        float value = 0;
        EXPECT_EQ(c.read, console::readFloat(value));
        EXPECT_EQ(c.value, value);
    }
}

TEST(console, NamesAreCutButWhollyConsumed)
{
    Input input(std::string(100, 'a') + " Bob");
    char name[80];
    EXPECT_EQ(100u, console::readName(name, sizeof name));
    EXPECT_EQ(std::string(79, 'a'), name);
    EXPECT_EQ(3u, console::readName(name, sizeof name));
    EXPECT_STREQ("Bob", name);
    EXPECT_EQ(0u, console::readName(name, sizeof name));
}

// A null byte is no blank: the token goes on past it, and its length tells
// "*" followed by more from "*" alone.
TEST(console, ANullByteIsPartOfTheName)
{
    Input input(std::string("*\0x *", 5));
    char name[80];
    EXPECT_EQ(3u, console::readName(name, sizeof name));
    EXPECT_EQ(std::string("*\0x\0", 4), std::string(name, 4));
    EXPECT_EQ(1u, console::readName(name, sizeof name));
    EXPECT_STREQ("*", name);
}

TEST(console, CharacterSkipsWhiteSpace)
{
    Input input(" \n\t yes");
    char answer = 0;
    ASSERT_TRUE(console::readChar(answer));
    EXPECT_EQ('y', answer);
    ASSERT_TRUE(console::readChar(answer));
    EXPECT_EQ('e', answer);
}

TEST(console, LinesKeepBlanksDropTheirEndAndShowWhenLong)
{
    Input input("a b+\r\n\n" + std::string(5, 'x') + "\r\n" + std::string(6, 'x') + "\nlast");
    std::string line;
    ASSERT_TRUE(console::readLine(line, 5));
    EXPECT_EQ("a b+", line);
    ASSERT_TRUE(console::readLine(line, 5));
    EXPECT_EQ("", line);
    ASSERT_TRUE(console::readLine(line, 5));
    EXPECT_EQ("xxxxx", line);  // exactly the limit, CR not counted
    ASSERT_TRUE(console::readLine(line, 5));
    EXPECT_EQ(6u, line.size());  // one past the limit: too long
    ASSERT_TRUE(console::readLine(line, 5));
    EXPECT_EQ("last", line);
    EXPECT_FALSE(console::readLine(line, 5));
}

// Only CR LF ends a line; a CR that input ends right after is the line's.
TEST(console, ACrAtTheEndOfInputBelongsToTheLine)
{
    Input input("xxxxx\r");
    std::string line;
    ASSERT_TRUE(console::readLine(line, 5));
    EXPECT_EQ(6u, line.size());
}

// console::out writes what std::cout would, and into std::cout's buffer, so
// that the two mixed keep their order.
TEST(console, OutWritesWhatTheStreamWould)
{
    int cell = 0;
    const std::string withNull("a\0b", 3);
    std::ostringstream expected;
    std::stringbuf written;
    {
        StreamSwap caught(std::cout, written);
        auto both = [&](const auto& value) {
            expected << value << '|';
            console::out << value << '|';
        };
        both(0);
        both(-7);
        both(INT_MAX);
        both(INT_MIN);
        both(LONG_MIN);
        both(LLONG_MAX);
        both(LLONG_MIN);
        both('x');
        both('\0');
        both("Node ");
        both(withNull);
        both(1.5f);
        both(-0.0f);
        both(1e-7f);
        both(FLT_MAX);
        both(FLT_TRUE_MIN);
        both(123456789.0f);
        both(static_cast<const void*>(&cell));
        both(static_cast<const void*>(nullptr));
        std::cout << "stream" << 1;
        console::out << "out" << 2;
        expected << "stream1out2";
    }
    EXPECT_EQ(expected.str(), written.str());
}
