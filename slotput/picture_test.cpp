// The picture of the array, as sessions leave it: the cells with their
// indexes, the capacity, and where the new element went.
#include <gtest/gtest.h>

#include "pictureReading.h"

// Positions are typed from 1 but markers carry cell indexes, so position 2 is expected as
// inserted@1 and n + 1 = 4 as inserted@3.
TEST(SlotputPicture, TheCellsAndWhereTheNewElementWent)
{
    // When input ends among the elements, main does not yet hold the length, so the cells drawn
    // come from the count read so far: two values, with number standing at cell 2.
    expectPictures(
        PROGRAM_PATH, "array",
        {
            {"inserted at position 2",
             "3\n1 2 3\n9\n2\n",
             cells({"1", "9", "2", "3"}, 10),
             {},
             {"inserted@1"},
             {"capacity: 10"}},
            {"appended at position n + 1",
             "3\n1 2 3\n9\n4\n",
             cells({"1", "2", "3", "9"}, 10),
             {},
             {"inserted@3"},
             {"capacity: 10"}},
            {"a position outside the array",
             "3\n1 2 3\n9\n7\n",
             cells({"1", "2", "3"}, 10),
             {},
             {},
             {"capacity: 10", "position: outside 1 to 4"}},
            {"input ends before the position", "3\n1 2 3\n9\n", cells({"1", "2", "3"}, 10), {}, {}, {"capacity: 10"}},
            {"input ends among the elements", "3\n1 2", cells({"1", "2"}, 10), {}, {"number@2"}, {"capacity: 10"}},
        });
}

TEST(SlotputPicture, EveryCellIsLabelledWithItsIndex)
{
    Picture picture = pictureAfter(PROGRAM_PATH, "1\n5\n6\n1\n");
    EXPECT_EQ(picture.part("array").notes, (Texts{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// Position 2, typed, is array[1]: the shifts' and the insertion's words
// name the cells by the labels they are drawn with.
TEST(SlotputPicture, TheStepsNameTheCellsAsTheyAreLabelled)
{
    expectWordsNameCellsAsLabelled(PROGRAM_PATH, "3\n1 2 3\n9\n2\n");
}
