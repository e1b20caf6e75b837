// The picture of the evaluation, as sessions leave it: the expression's
// characters with the values given, and the stack as eval left it: its
// result popped, and said beside it.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(RpnevalPicture, TheValuesGivenAndTheStackEmptiedByTheResultsPop)
{
    Picture picture = pictureAfter(PROGRAM_PATH, "ab+c*\n2\n3\n4\n");
    const PicturePart& line = picture.part("expression");
    EXPECT_EQ(line.values, (Texts{"a", "b", "+", "c", "*"}));
    EXPECT_EQ(line.notes, (Texts{"2", "3", "", "4", ""}));
    EXPECT_EQ(line.markers, Texts{});
    const PicturePart& stack = picture.part("stack");
    EXPECT_EQ(stack.values, cells({}, 10));
    EXPECT_EQ(stack.notes, (Texts{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(stack.markers, (Texts{"top@null"}));
    EXPECT_EQ(stack.facts, (Texts{"result: 20"}));
}

TEST(RpnevalPicture, StackCases)
{
    expectPictures(
        PROGRAM_PATH, "stack",
        {
            // A value left below the last one stays where eval left it.
            {"a value left below the result", "a b\n1\n2\n", cells({"1"}, 10), {}, {"top@0"}, {"result: 2"}},
            {"floats as the program writes them", "ab/\n1\n3\n", cells({}, 10), {}, {"top@null"}, {"result: 0.333333"}},
            {"input ends before eval", "ab+\n2\n", cells({}, 10), {}, {"top@null"}, {}},
        });
}

TEST(RpnevalPicture, InputEndsAtALetter)
{
    // The first value is given; the program ends asking for the second.
    Picture picture = pictureAfter(PROGRAM_PATH, "ab+\n2.5\n");
    const PicturePart& line = picture.part("expression");
    EXPECT_EQ(line.notes, (Texts{"2.5", "", ""}));
    EXPECT_EQ(line.markers, (Texts{"asked@1"}));
}

TEST(RpnevalPicture, AnEmptyLineUntilAnExpressionIsRead)
{
    // Never typed, or refused, the expression never reaches the line.
    for (const char* input : {"", "a+\n"}) {
        SCOPED_TRACE(input);
        Picture picture = pictureAfter(PROGRAM_PATH, input);
        EXPECT_TRUE(picture.drawn);
        EXPECT_EQ(picture.part("expression").count, 0);
        EXPECT_EQ(picture.part("stack").markers, (Texts{"top@null"}));
    }
}
