// addrwalk: six lines of address and value.  Where the array lies is only
// known at run time, so the addresses are checked against each other.

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

}  // namespace

TEST(addrwalk, SixValuesInOrderEachAddressFourAboveTheOneBefore)
{
    Outcome got = run(program, "");
    ASSERT_FALSE(got.timedOut);
    EXPECT_EQ("", got.err);
    EXPECT_EQ(0, got.status);
    ASSERT_FALSE(got.out.empty());
    EXPECT_EQ('\n', got.out.back()) << "the last line has no line end";

    const std::regex form("ADDRESS= 0x([0-9a-f]+)\tELEMENT= (-?[0-9]+)");
    std::vector<std::uint64_t> addresses;
    std::vector<int> elements;
    std::istringstream lines(got.out);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(line, parts, form)) << "line: " << line;
        addresses.push_back(std::stoull(parts[1], nullptr, 16));
        elements.push_back(std::stoi(parts[2]));
    }
    EXPECT_EQ((std::vector<int>{10, 20, 30, 40, 50, 60}), elements);
    ASSERT_EQ(6u, addresses.size());
    for (std::size_t i = 1; i < addresses.size(); ++i)
        EXPECT_EQ(addresses[i - 1] + 4, addresses[i]) << "line " << i + 1;
}
