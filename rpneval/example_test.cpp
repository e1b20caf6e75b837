// What the class decides on its own: which expressions its ten cells can
// carry, which cells of the values eval reads, and the stack's order.

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "example.h"
#include "programTranscript.h"

namespace {

struct Verdict {
    std::string expression;
    std::string fault;  // empty where the expression is carried
};

// The fault as the program's session that is refused for it says it, after
// the program's name.
std::string refusal(const std::string& session)
{
    const std::string name = "rpneval: ";
    std::string line = errorOutput(programTranscript("rpneval", session));
    if (line.compare(0, name.size(), name) != 0 || line.back() != '\n')
        throw std::runtime_error(session + " holds no refusal: " + line);
    return line.substr(name.size(), line.size() - name.size() - 1);
}

const std::string tooMany = refusal("eleven-values-at-once");
const std::string tooFew = refusal("an-operator-first");
const std::string badCharacter = refusal("a-digit");
const std::string empty = refusal("an-empty-line");
const std::string carried;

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
        {"a", carried},
        {"ab", carried},
        {"ab+", carried},
        {"ab+-*/^", tooFew},
        {"abcdef+-*/^", carried},
        {"abcdefghij", carried},
        {"abcdefghijk", tooMany},
        {"abcdefghij+k", carried},
        {"abcdefghij+kl", tooMany},
        {"ab+cdefghijk", carried},
        {"ab+cdefghijkl", tooMany},
        {"+", tooFew},
        {"a+", tooFew},
        {"ab++", tooFew},
        {"ab+a+a+a+", carried},
        {"", empty},
        {" \t\r\v\f", empty},
        {" a b + ", carried},
        {"a\rb\t+", carried},
        {std::string("ab\0+", 4), badCharacter},
        {"ab+1", badCharacter},
        {"a+1", tooFew},  // the first fault met stands, not a later one
        {"a1+", badCharacter},
    };
    for (const Verdict& v : verdicts) {
        SCOPED_TRACE("expression: \"" + v.expression + "\"");
        const char* got = example::fault(v.expression);
        if (v.fault.empty())
            EXPECT_EQ(nullptr, got) << got;
        else
            EXPECT_STREQ(v.fault.c_str(), got);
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
