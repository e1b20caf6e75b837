// The picture of the ten integers, as a session leaves it.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(TenechoPicture, TheTenCells)
{
    EXPECT_EQ(pictureAfter(PROGRAM_PATH, "1 2 3 4 5 6 7 8 9 10\n").part("array").values,
              (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}
