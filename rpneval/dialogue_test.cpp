// rpneval sessions that no file could reasonably hold (a million zeros, a
// line of 100000 letters), each with the outcome of the transcript in
// transcripts/ that it stretches, and a result whose text is the platform's.
// Piped only; every other session, piped ones included, is a transcript.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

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

// Division by zero's session, with the platform's text of 0 / 0 for its
// result, the last word it writes.
Case zeroDividedByZero()
{
    Case c = sameAsSession("zero by zero", "ab/\n0\n0\n", "rpneval", "division-by-zero");
    c.out = c.out.substr(0, c.out.rfind(' ') + 1) + zeroByZero();
    return c;
}

}  // namespace

TEST(rpneval, PipedOnly)
{
    const std::string zeros(1 << 20, '0');
    expectCases(program,
                {
                    zeroDividedByZero(),
                    sameAsSession("values after a million zeros", "ab+\n" + zeros + "2.5\n0." + zeros + "5e1048577\n",
                                  "rpneval", "leading-zeros-before-each-value"),
                    sameAsSession("a very long line", std::string(100000, 'a') + "\n", "rpneval", "21-characters"),
                });
    EXPECT_NE(std::string::npos, zeroByZero().find("nan"));
}
