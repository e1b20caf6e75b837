// The picture of the array, as sessions leave it: the cells and where the
// deleted element stood.
#include <string>

#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(SlotcutPicture, TheCellsAndWhereTheDeletedElementStood)
{
    // The cells in use and five free ones are drawn, of the hundred.
    expectPictures(
        PROGRAM_PATH, "array",
        {
            {"position 2 deleted", "4\n5 6 7 8\n2\n", cells({"5", "7", "8"}, 8), {}, {"deleted@1"}, {"capacity: 100"}},
            {"the last position deleted",
             "4\n5 6 7 8\n4\n",
             cells({"5", "6", "7"}, 8),
             {},
             {"deleted@3"},
             {"capacity: 100"}},
            {"a position outside the array",
             "4\n5 6 7 8\n0\n",
             cells({"5", "6", "7", "8"}, 9),
             {},
             {},
             {"capacity: 100", "position: outside 1 to 4"}},
        });
}

TEST(SlotcutPicture, TheFreeCellsPastAShortRunAreCounted)
{
    EXPECT_EQ(pictureAfter(PROGRAM_PATH, "4\n5 6 7 8\n2\n").part("array").count, 100);
}

// Of a hundred elements, the fifty cells drawn stand around the deletion.
TEST(SlotcutPicture, AFullArrayIsDrawnAroundTheDeletion)
{
    std::string input = "100\n";
    for (int element = 1; element <= 100; ++element)
        input += std::to_string(element) + "\n";
    Picture picture = pictureAfter(PROGRAM_PATH, input + "90\n");
    const PicturePart& array = picture.part("array");
    EXPECT_EQ(array.count, 100);
    ASSERT_EQ(array.values.size(), 50u);
    EXPECT_EQ(array.values.front(), "51");
    EXPECT_EQ(array.values[39], "91");
    EXPECT_EQ(array.values.back(), "");
    EXPECT_EQ(array.markers, (Texts{"deleted@89"}));
}

// Position 2, typed, is array[1]: the deletion's and the shifts' words
// name the cells by the labels they are drawn with, in a window too.
TEST(SlotcutPicture, TheStepsNameTheCellsAsTheyAreLabelled)
{
    expectWordsNameCellsAsLabelled(PROGRAM_PATH, "4\n5 6 7 8\n2\n");
    std::string input = "100\n";
    for (int element = 1; element <= 100; ++element)
        input += std::to_string(element) + "\n";
    expectWordsNameCellsAsLabelled(PROGRAM_PATH, input + "97\n");
}
