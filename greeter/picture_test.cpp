// The picture of the table of texts, and the text printed at each step.
#include <vector>

#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(GreeterPicture, TheThreeTexts)
{
    EXPECT_EQ(pictureAfter(PROGRAM_PATH, "").part("texts").values, (Texts{"Hello!", "How are", "you"}));
}

TEST(GreeterPicture, EachTextInTurnAsItIsPrinted)
{
    Outcome outcome = run(PROGRAM_PATH, "");
    Texts steps;
    Texts markers;
    // The pictures are read from standard error, apart from the printed texts.
    for (const Shown& each : takePictures(outcome.err)) {
        if (each.kind != "step")
            continue;
        Picture picture = readPicture(each.text);
        steps.push_back(picture.step);
        // A step without a marker makes at(0) throw, failing the test here.
        markers.push_back(picture.part("texts").markers.at(0));
    }
    EXPECT_EQ(steps, (Texts{"Hello! is printed", "How are is printed", "you is printed"}));
    // The number is the text's index in the table: "How are" is texts[1], giving text@1.
    EXPECT_EQ(markers, (Texts{"text@0", "text@1", "text@2"}));
}
