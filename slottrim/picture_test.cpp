// The picture of the array, as sessions leave it: the cells and where the
// last element stood.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(SlottrimPicture, TheCellsAndWhereTheLastElementStood)
{
    // The cells in use and five free ones are drawn, of the hundred.
    expectPictures(
        PROGRAM_PATH, "array",
        {
            {"the last deleted", "4\n5 6 7 8\n", cells({"5", "6", "7"}, 8), {}, {"deleted@3"}, {"capacity: 100"}},
            {"an empty array", "0\n", cells({}, 5), {}, {}, {"capacity: 100"}},
        });
    EXPECT_EQ(pictureAfter(PROGRAM_PATH, "0\n").part("array").count, 100);
}
