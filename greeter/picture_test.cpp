// The picture of the table of texts.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(GreeterPicture, TheThreeTexts)
{
    EXPECT_EQ(pictureAfter(PROGRAM_PATH, "").part("texts").values, (Texts{"Hello!", "How are", "you"}));
}
