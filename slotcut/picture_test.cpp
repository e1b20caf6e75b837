// The picture of the array, as sessions leave it: the cells and where the
// deleted element stood.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(SlotcutPicture, TheCellsAndWhereTheDeletedElementStood)
{
    // The cells in use and five free ones are drawn, of the hundred.
    expectPictures(PROGRAM_PATH, "array",
                   {
                       {"position 2 deleted", "4\n5 6 7 8\n2\n", cells({"5", "7", "8"}, 8), {}, {"deleted@1"},
                        {"capacity: 100"}},
                       {"the last position deleted", "4\n5 6 7 8\n4\n", cells({"5", "6", "7"}, 8), {},
                        {"deleted@3"}, {"capacity: 100"}},
                       {"a position outside the array", "4\n5 6 7 8\n0\n", cells({"5", "6", "7", "8"}, 9), {}, {},
                        {"capacity: 100", "position: outside 1 to 4"}},
                   });
}

TEST(SlotcutPicture, TheFreeCellsPastAShortRunAreCounted)
{
    EXPECT_EQ(pictureAfter(PROGRAM_PATH, "4\n5 6 7 8\n2\n").part("array").count, 100);
}
