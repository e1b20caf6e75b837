// What the console layer takes for a number, a name, a character and a line.

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console.h"

namespace {

using console::Read;

// Feeds std::cin from a string for the life of the object.
class Input {
public:
    explicit Input(const std::string& text) : buffer(text), saved(std::cin.rdbuf(&buffer)) {}
    ~Input() { std::cin.rdbuf(saved); }

private:
    std::stringbuf buffer;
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
        {"42", Read::value, 42},           {"  -7\n", Read::value, -7},
        {"+5", Read::value, 5},            {"2147483647", Read::value, INT_MAX},
        {"-2147483648", Read::value, INT_MIN}, {"0007", Read::value, 7},
        {"2147483648", Read::notNumber, 0}, {"99999999999", Read::notNumber, 0},
        {"12abc", Read::notNumber, 0},     {"abc", Read::notNumber, 0},
        {"1.5", Read::notNumber, 0},       {"+-5", Read::notNumber, 0},
        {"-", Read::notNumber, 0},         {"+", Read::notNumber, 0},
        {"0x10", Read::notNumber, 0},      {std::string("1\0", 2), Read::notNumber, 0},
        {"", Read::end, 0},                {" \n\t\r\n", Read::end, 0},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE("input: " + c.input);
        Input input(c.input);
        int value = 0;
        EXPECT_EQ(c.read, console::readInt(value));
        EXPECT_EQ(c.value, value);
    }
}

TEST(console, LongNumbersAreReadWhole)
{
    // Zeros before the digits, and after the point, do not make a number
    // any less of a number.
    Input input(std::string(5000, '0') + "3 1." + std::string(5000, '0') + " " +
                std::string(2 << 20, '7') + " 4");
    int whole = 0;
    float fraction = 0;
    EXPECT_EQ(Read::value, console::readInt(whole));
    EXPECT_EQ(3, whole);
    EXPECT_EQ(Read::value, console::readFloat(fraction));
    EXPECT_EQ(1.0f, fraction);
    // Past the bound a token is consumed and refused, and the next read
    // starts after it.
    EXPECT_EQ(Read::notNumber, console::readInt(whole));
    EXPECT_EQ(Read::value, console::readInt(whole));
    EXPECT_EQ(4, whole);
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
        {"3.5", Read::value, 3.5f},   {"-2", Read::value, -2.0f},  {"+.5", Read::value, 0.5f},
        {"5.", Read::value, 5.0f},    {"1e3", Read::value, 1000.0f}, {"2.5E-1", Read::value, 0.25f},
        {"inf", Read::notNumber, 0},  {"nan", Read::notNumber, 0}, {"0x1p3", Read::notNumber, 0},
        {"1e", Read::notNumber, 0},   {".", Read::notNumber, 0},   {"1e50", Read::notNumber, 0},
        {"1.2.3", Read::notNumber, 0}, {"", Read::end, 0},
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
    EXPECT_EQ(std::string("*\0x", 4), std::string(name, 4));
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
