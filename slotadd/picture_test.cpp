// The picture of the array, as sessions leave it: the cells and the new
// last element.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(SlotaddPicture, TheCellsAndTheNewLastElement)
{
    expectPictures(
        PROGRAM_PATH, "array",
        {
            {"added after the last", "2\n5 6\n7\n", cells({"5", "6", "7"}, 10), {}, {"added@2"}, {"capacity: 10"}},
            {"added to an empty array", "0\n7\n", cells({"7"}, 10), {}, {"added@0"}, {"capacity: 10"}},
            {"input ends before the value", "2\n5 6\n", cells({"5", "6"}, 10), {}, {}, {"capacity: 10"}},
        });
}
