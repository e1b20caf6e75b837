// Which cells insert writes.  The dialogue shows only the cells it lists;
// these cases also see the ones it must leave alone.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Insert_array.h"
#include "StreamSwap.h"

namespace {

constexpr int unset = -7;

// Three elements in a ten-cell array; the cells after them hold a mark.
const std::vector<int> entered = {1, 2, 3, unset, unset, unset, unset, unset, unset, unset};

std::vector<int> afterInsert(int k, int value)
{
    std::vector<int> cells = entered;
    std::stringbuf listing;
    StreamSwap swap(std::cout, listing);
    Insert_array().insert(cells.data(), 3, k, value);
    return cells;
}

}  // namespace

TEST(Insert_array, AnOutsidePositionStoresTheValueNowhere)
{
    for (int k : {-1, 4, 9}) {
        SCOPED_TRACE("k = " + std::to_string(k));
        EXPECT_EQ(entered, afterInsert(k, 9));
    }
}

TEST(Insert_array, NoCellPastTheNewLastIsWritten)
{
    EXPECT_EQ((std::vector<int>{9, 1, 2, 3, unset, unset, unset, unset, unset, unset}), afterInsert(0, 9));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 9, unset, unset, unset, unset, unset, unset}), afterInsert(3, 9));
}
