// sumfive sessions whose input no terminal can type (a million zeros on
// one line): piped only.  The others are transcripts in sessions/.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

namespace {

const std::string program = PROGRAM_PATH;

}  // namespace

TEST(sumfive, PipedOnly)
{
    expectCases(program, {
        {"a million zeros before the last value", "1 2 3 4 " + std::string(1 << 20, '0') + "5\n",
         "Enter the array elements: The sum of array elements are: 15", "", 0},
    });
}
