// The picture of the array, as sessions leave it: the cells and where the
// last element stood.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(SlottrimPicture, TheCellsAndWhereTheLastElementStood)
{
    // The first 50 of the 100 cells are drawn.
    expectPictures(PROGRAM_PATH, "array",
                   {
                       {"the last deleted", "4\n5 6 7 8\n", cells({"5", "6", "7"}, 50), {}, {"deleted@3"},
                        {"capacity: 100"}},
                       {"an empty array", "0\n", cells({}, 50), {}, {}, {"capacity: 100"}},
                   });
}
