// rpneval sessions that are no transcripts: input no terminal can type (a
// CR before the line end or at the very end, a null or non-ASCII byte, a
// line longer than a terminal takes, a million zeros), answers never read, and a result whose text is the
// platform's.  Piped only; the others are transcripts in sessions/.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

const std::string prompt = "Enter a valid postfix expression ";

// The prompt, then the questions for these letters in order.
std::string asked(const std::string& letters)
{
    std::string text = prompt;
    for (char letter : letters)
        text += std::string("\nEnter the value of ") + letter;
    return text;
}

std::string answered(const std::string& letters, const std::string& result)
{
    return asked(letters) + "The result= " + result;
}

// A run that ends at once after the prompt, asking for nothing.
Case refused(const std::string& name, const std::string& input, const std::string& message)
{
    return {name, input, prompt, "rpneval: " + message + "\n", 1};
}

// The sign of the not-a-number value that 0 / 0 gives is the platform's,
// and so is the way the stream writes it.
std::string zeroByZero()
{
    volatile float zero = 0;
    std::ostringstream text;
    // cppcheck-suppress duplicateExpression
    text << zero / zero;
    return text.str();
}

const std::string tooLong = "the expression is longer than 20 characters";
const std::string badCharacter = "the expression may hold only letters, blanks and the operators + - * / ^";

}  // namespace

TEST(rpneval, PipedOnly)
{
    expectCases(program, {
        {"the CR of a CR LF does not count toward the capacity",
         "ab+c+d+e+f+g+h+i+j+k\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n",
         answered("abcdefghijk", "11"), "", 0},
        {"zero by zero", "ab/\n0\n0\n", answered("ab", zeroByZero()), "", 0},
        {"CR LF line ends", "ab-\r\n7\r\n2\r\n", answered("ab", "5"), "", 0},
        {"answers after the last are never read", "ab-\n7\n2\nnonsense\n", answered("ab", "5"), "", 0},
        refused("21 characters ending in CR LF", "ab+c+d+e+f+g+h+i+j+k+\r\n", tooLong),
        refused("21 characters, the last a CR that input ends right after", "ab+c+d+e+f+g+h+i+j+k\r", tooLong),
        {"values after a million zeros", "ab+\n" + std::string(1 << 20, '0') + "2.5\n0." + std::string(1 << 20, '0') +
             "5e1048577\n",
         answered("ab", "7.5"), "", 0},
        refused("a very long line", std::string(100000, 'a') + "\n", tooLong),
        refused("an empty line with CR LF", "\r\n", "the expression is empty"),
        refused("a null character", std::string("ab\0+\n", 5), badCharacter),
        refused("a byte outside ASCII", "a\xc3\xa9+\n", badCharacter),
    });
    EXPECT_NE(std::string::npos, zeroByZero().find("nan"));
}
