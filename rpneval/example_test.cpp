// What the class decides on its own: which expressions its ten cells can
// carry, which cells of the values eval reads, and the stack's order.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "example.h"

namespace {

struct Verdict {
    std::string expression;
    const char* fault;  // null where the expression is carried
};

const char* const tooMany = "the expression would hold more than ten values at once";
const char* const tooFew = "an operator finds fewer than two values before it";
const char* const badCharacter = "the expression may hold only letters, blanks and the operators + - * / ^";
const char* const empty = "the expression is empty";

}  // namespace

TEST(example, PushAndPopUseAllTenCellsLastInFirstOut)
{
    example stack;
    for (int i = 1; i <= example::size; ++i)
        stack.push(static_cast<float>(i));
    for (int i = example::size; i >= 1; --i)
        EXPECT_EQ(static_cast<float>(i), stack.pop());
}

TEST(example, FaultCountsTheValuesHeld)
{
    const std::vector<Verdict> verdicts = {
        {"a", nullptr},
        {"ab", nullptr},
        {"ab+", nullptr},
        {"ab+-*/^", tooFew},
        {"abcdef+-*/^", nullptr},
        {"abcdefghij", nullptr},
        {"abcdefghijk", tooMany},
        {"abcdefghij+k", nullptr},
        {"abcdefghij+kl", tooMany},
        {"ab+cdefghijk", nullptr},
        {"ab+cdefghijkl", tooMany},
        {"+", tooFew},
        {"a+", tooFew},
        {"ab++", tooFew},
        {"ab+a+a+a+", nullptr},
        {"", empty},
        {" \t\r\v\f", empty},
        {" a b + ", nullptr},
        {"a\rb\t+", nullptr},
        {std::string("ab\0+", 4), badCharacter},
        {"ab+1", badCharacter},
        {"a+1", tooFew},  // the first fault met stands, not a later one
        {"a1+", badCharacter},
    };
    for (const Verdict& v : verdicts) {
        SCOPED_TRACE("expression: \"" + v.expression + "\"");
        const char* got = example::fault(v.expression);
        if (v.fault == nullptr)
            EXPECT_EQ(nullptr, got) << got;
        else
            EXPECT_STREQ(v.fault, got);
    }
}

TEST(example, OnlyTheFiftyTwoLettersAndFiveOperatorsPass)
{
    int letters = 0;
    int operators = 0;
    for (int byte = 0; byte < 256; ++byte) {
        char c = static_cast<char>(byte);
        if (example::isLetter(c)) {
            ++letters;
            EXPECT_EQ(nullptr, example::fault(std::string(1, c)));
        } else if (example::fault(std::string("ab") + c) == nullptr) {
            ++operators;
        }
    }
    EXPECT_EQ(52, letters);
    // The six blanks pass too, leaving ab as it is.
    EXPECT_EQ(5 + 6, operators);
}

TEST(example, EvalReadsOnlyTheCellsOfItsLetters)
{
    const float never = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {never, 7, never, never, 2, never, never};
    example stack;
    EXPECT_EQ(5.0f, stack.eval(" a  b -", values));
}
