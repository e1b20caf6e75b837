// What funarray adds: from the first cell up to and including the last
// index it is given.

#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "funarray.h"

TEST(funarray, SumsUpToAndIncludingTheLastIndex)
{
    int a[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(1, funarray(a, 0));
    EXPECT_EQ(6, funarray(a, 2));
    EXPECT_EQ(15, funarray(a, 4));
}

TEST(funarray, SumBeyondTheRangeOfAnIntIsExact)
{
    int a[] = {INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN};
    EXPECT_EQ(std::int64_t{2} * INT_MAX, funarray(a, 1));
    EXPECT_EQ(std::int64_t{2} * INT_MAX + std::int64_t{3} * INT_MIN, funarray(a, 4));
}
