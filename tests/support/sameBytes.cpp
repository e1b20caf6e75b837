/*
 * Compares two byte strings and, where they part, turns the offset into a line and column counted
 * in the expected text.
 */
#include "sameBytes.h"

#include <algorithm>

namespace {

constexpr std::size_t before = 60;
constexpr std::size_t after = 60;

}  // namespace

::testing::AssertionResult sameBytes(const std::string& what, const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    // When one text is a prefix of the other, this stops at the shorter one's end, so the offset
    // can equal a size.
    auto parted = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    std::size_t at = static_cast<std::size_t>(parted.first - expected.begin());
    std::size_t line = 1 + static_cast<std::size_t>(std::count(expected.begin(), parted.first, '\n'));
    // The search starts before the differing byte, so a newline that differs belongs to the line
    // it ends. In "ab\ncd" parting at byte 4, the newline is at 2 and the column is 4 - 2 = 2.
    std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
    std::size_t column = lineStart == std::string::npos || at == 0 ? at + 1 : at - lineStart;
    std::size_t from = at > before ? at - before : 0;
    return ::testing::AssertionFailure() << what << " differs at byte " << at << " (line " << line << ", column "
                                         << column << "); " << expected.size() << " bytes expected, " << actual.size()
                                         << " came\n"
                                         << "  expected: " << visible(expected, from, at + after) << "\n"
                                         << "  actual:   " << visible(actual, from, at + after) << "\n";
}
