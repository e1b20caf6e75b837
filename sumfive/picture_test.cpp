// The picture of the five integers, as sessions leave it.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(SumfivePicture, TheFiveCells)
{
    expectPictures(
        PROGRAM_PATH, "array",
        {
            {"all read", "1 2 -3 4 5\n", {"1", "2", "-3", "4", "5"}, {}, {}, {}},
            {"input ends before the fifth", "1 2 3 4\n", cells({"1", "2", "3", "4"}, 5), {}, {"number@4"}, {}},
        });
}
