// rpneval sessions: the expression and the values typed, and what came
// back on standard output and standard error, with the exit status.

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
const std::string empty = "the expression is empty";
const std::string badCharacter = "the expression may hold only letters, blanks and the operators + - * / ^";
const std::string underflow = "an operator finds fewer than two values before it";
const std::string overflow = "the expression would hold more than ten values at once";

std::string notNumber(char letter)
{
    return std::string("rpneval: expected a decimal number for the value of ") + letter + "\n";
}

std::string outOfRange(char letter)
{
    return std::string("rpneval: the value of ") + letter +
           " is out of range (-3.40282347e+38 to 3.40282347e+38)\n";
}

std::string endedBefore(char letter)
{
    return std::string("rpneval: input ended before the value of ") + letter + "\n";
}

}  // namespace

TEST(rpneval, Evaluates)
{
    expectCases(program, {
        {"subtraction takes the left operand first", "ab-\n7\n2\n", answered("ab", "5"), "", 0},
        {"division", "ab/\n7\n2\n", answered("ab", "3.5"), "", 0},
        {"power", "ab^\n2\n5\n", answered("ab", "32"), "", 0},
        {"multiplication before addition", "abc*+\n2\n3\n4\n", answered("abc", "14"), "", 0},
        {"addition before multiplication", "ab+d*\n2\n3\n4\n", answered("abd", "20"), "", 0},
        {"a letter is asked for at each of its positions", "aa+\n1\n2\n", answered("aa", "3"), "", 0},
        {"letters only give the last value", "ab\n4\n9\n", answered("ab", "9"), "", 0},
        {"a single letter", "z\n-2.5\n", answered("z", "-2.5"), "", 0},
        {"upper-case letters", "AbC*-\n10\n2\n3\n", answered("AbC", "4"), "", 0},
        {"a negative result", "ab-\n2\n7\n", answered("ab", "-5"), "", 0},
        {"single precision loses the 1", "ab+a-\n16777216\n1\n16777216\n", answered("aba", "0"), "", 0},
        {"a fractional power", "ab^\n2\n0.5\n", answered("ab", "1.41421"), "", 0},
        {"values after a million zeros", "ab+\n" + std::string(1 << 20, '0') + "2.5\n0." + std::string(1 << 20, '0') +
             "5e1048577\n",
         answered("ab", "7.5"), "", 0},
        {"ten values held at once", "abcdefghij+++++++++\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n",
         answered("abcdefghij", "55"), "", 0},
        {"the longest line, a letter in its last place",
         "ab+c+d+e+f+g+h+i+j+k\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n", answered("abcdefghijk", "11"), "", 0},
        {"the CR of a CR LF does not count toward the capacity",
         "ab+c+d+e+f+g+h+i+j+k\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n",
         answered("abcdefghijk", "11"), "", 0},
    });
}

TEST(rpneval, WritesTheDefaultFloatFormat)
{
    expectCases(program, {
        {"six significant digits", "ab/\n1\n3\n", answered("ab", "0.333333"), "", 0},
        {"no trailing zeros", "ab+\n0.5\n0.25\n", answered("ab", "0.75"), "", 0},
        {"six digits without an exponent", "ab+\n123456\n0\n", answered("ab", "123456"), "", 0},
        {"a million with an exponent", "ab*\n1000\n1000\n", answered("ab", "1e+06"), "", 0},
        {"rounded to six digits with an exponent", "ab*\n1234567\n1\n", answered("ab", "1.23457e+06"), "", 0},
        {"a ten-thousandth without an exponent", "ab/\n1\n10000\n", answered("ab", "0.0001"), "", 0},
        {"a hundred-thousandth with an exponent", "ab/\n1\n100000\n", answered("ab", "1e-05"), "", 0},
        {"division by zero", "ab/\n1\n0\n", answered("ab", "inf"), "", 0},
        {"negative division by zero", "ab/\n-1\n0\n", answered("ab", "-inf"), "", 0},
        {"zero by zero", "ab/\n0\n0\n", answered("ab", zeroByZero()), "", 0},
        {"a power too large for a float", "ab^\n10\n39\n", answered("ab", "inf"), "", 0},
    });
    EXPECT_NE(std::string::npos, zeroByZero().find("nan"));
}

TEST(rpneval, ReadsTheLineAndTheValues)
{
    expectCases(program, {
        {"blanks inside the expression are skipped", "a b +\n7\n2\n", answered("ab", "9"), "", 0},
        {"tabs and blanks around it", "\t ab- \t\n7\n2\n", answered("ab", "5"), "", 0},
        {"CR LF line ends", "ab-\r\n7\r\n2\r\n", answered("ab", "5"), "", 0},
        {"several values on one line", "abc*+\n2 3 4\n", answered("abc", "14"), "", 0},
        {"values in exponent form", "ab+\n1.5e2\n-5E-1\n", answered("ab", "149.5"), "", 0},
        {"a last value without a line end", "ab-\n7\n2", answered("ab", "5"), "", 0},
        {"answers after the last are never read", "ab-\n7\n2\nnonsense\n", answered("ab", "5"), "", 0},
    });
}

TEST(rpneval, RefusesWhatTheStackCannotCarry)
{
    expectCases(program, {
        refused("21 characters", "ab+c+d+e+f+g+h+i+j+k+\n", tooLong),
        refused("21 characters ending in CR LF", "ab+c+d+e+f+g+h+i+j+k+\r\n", tooLong),
        refused("21 characters, the last a CR that input ends right after", "ab+c+d+e+f+g+h+i+j+k\r", tooLong),
        refused("a very long line", std::string(100000, 'a') + "\n", tooLong),
        refused("a long line without a line end", std::string(30, '+'), tooLong),
        refused("an empty line", "\n", empty),
        refused("an empty line with CR LF", "\r\n", empty),
        refused("blanks only", " \t \n", empty),
        refused("a digit", "ab1+\n1\n", badCharacter),
        refused("a sign that is no operator", "ab%\n", badCharacter),
        refused("a null character", std::string("ab\0+\n", 5), badCharacter),
        refused("a byte outside ASCII", "a\xc3\xa9+\n", badCharacter),
        refused("an operator alone", "+\n", underflow),
        refused("an operator after one value", "a-\n", underflow),
        refused("one operator too many", "ab**\n", underflow),
        refused("an operator first", "*ab\n", underflow),
        refused("eleven values at once", "abcdefghijk\n", overflow),
        refused("eleven values after an operator", "ab+cdefghijkl+\n", overflow),
    });
}

TEST(rpneval, EndsOnMissingOrMalformedInput)
{
    expectCases(program, {
        refused("no input at all", "", "input ended before the expression"),
        {"input ends before the first value", "ab-\n", asked("a"), endedBefore('a'), 1},
        {"input ends before the second value", "ab-\n7\n", asked("ab"), endedBefore('b'), 1},
        {"an expression without a line end, then the end", "ab-", asked("a"), endedBefore('a'), 1},
        {"only blanks where a value should be", "ab-\n7\n  \n\t\n", asked("ab"), endedBefore('b'), 1},
        {"a word", "ab-\nseven\n2\n", asked("a"), notNumber('a'), 1},
        {"a number with more on its token", "ab-\n7\n2x\n", asked("ab"), notNumber('b'), 1},
        {"a comma for a point", "ab-\n7,5\n2\n", asked("a"), notNumber('a'), 1},
        {"too large for a float", "ab-\n1e39\n2\n", asked("a"), outOfRange('a'), 1},
        {"too large for a float, below 0", "ab-\n7\n-1e39\n", asked("ab"), outOfRange('b'), 1},
        {"too close to 0 for a float", "ab-\n1e-50\n2\n", asked("a"),
         "rpneval: the value of a is too close to 0 for a float"
         " (the nearest nonzero float is 1.40129846e-45)\n",
         1},
        {"infinity is not typed", "ab-\ninf\n2\n", asked("a"), notNumber('a'), 1},
        {"nor not-a-number", "ab-\n7\nnan\n", asked("ab"), notNumber('b'), 1},
        {"nor hexadecimal", "ab-\n0x10\n2\n", asked("a"), notNumber('a'), 1},
    });
}

TEST(rpneval, EachQuestionArrivesBeforeItsAnswer)
{
    Session session(program);
    session.expect(prompt);
    session.type("ab+c*\n");
    session.expect("\nEnter the value of a");
    session.type("1.5\n");
    session.expect("\nEnter the value of b");
    session.type("2.5\n");
    session.expect("\nEnter the value of c");
    session.type("3\n");
    session.expectEnd("The result= 12", 0);
}

TEST(rpneval, ARefusalArrivesRightAfterThePrompt)
{
    Session session(program, Child::Streams::merged);
    session.expect(prompt);
    session.type("ab+-\n");
    session.expectEnd("rpneval: " + underflow + "\n", 1);
}
