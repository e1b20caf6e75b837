// The picture of the grid, as sessions leave it: nine cells, three a row.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(GridechoPicture, NineCellsRowByRow)
{
    Picture picture = pictureAfter(PROGRAM_PATH, "1 2 3\n4 5 6\n7 8 9\n");
    const PicturePart& grid = picture.part("grid");
    EXPECT_EQ(grid.shape, "table");
    EXPECT_EQ(grid.columns, 3);
    EXPECT_EQ(grid.values, (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(grid.notes,
              (Texts{"[0][0]", "[0][1]", "[0][2]", "[1][0]", "[1][1]", "[1][2]", "[2][0]", "[2][1]", "[2][2]"}));
}

TEST(GridechoPicture, OnlyTheValuesReadWhenTheProgramEndsBeforeReadingThemAll)
{
    EXPECT_EQ(pictureAfter(PROGRAM_PATH, "1 2 x\n").part("grid").values, cells({"1", "2"}, 9));
}
