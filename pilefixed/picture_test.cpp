// The picture of the array stack, as sessions leave it: the ten cells,
// those in use, and top, also when the program ends on a full stack.
#include <gtest/gtest.h>

#include "pictureReading.h"
#include "pushes.h"

TEST(PilefixedPicture, TheCellsInUseAndTop)
{
    expectPictures(PROGRAM_PATH, "stack",
                   {
                       {"empty", "3\n", cells({}, 10), {}, {"top@null"}, {"capacity: 10"}},
                       {"two pushed", "1\n4\nY\n1\n7\nN\n", cells({"4", "7"}, 10), {}, {"top@1"}, {"capacity: 10"}},
                       {"one popped", "1\n4\nY\n1\n7\nY\n2\nN\n", cells({"4"}, 10), {}, {"top@0"}, {"capacity: 10"}},
                       {"the program ends on a push to a full stack",
                        pushes(1, 10) + "1\n",
                        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                        {},
                        {"top@9"},
                        {"capacity: 10"}},
                   });
}

// The pushes' and the walk's words name the cells by the labels they are
// drawn with: stack[1] is the box labelled 1.
TEST(PilefixedPicture, TheStepsNameTheCellsAsTheyAreLabelled)
{
    expectWordsNameCellsAsLabelled(PROGRAM_PATH, "1\n5\nY\n1\n7\nY\n3\nN\n");
}
