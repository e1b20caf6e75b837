// The picture of the six integers: each cell with the address the program
// printed for it, and the pointer at each element in turn.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(AddrwalkPicture, EachCellWithTheAddressItPrints)
{
    Picture picture = pictureAfter(PROGRAM_PATH, "");
    Texts printed;
    std::istringstream lines(picture.outcome.out);
    std::string line;
    while (std::getline(lines, line))
        printed.push_back(line.substr(line.find("0x"), line.find('\t') - line.find("0x")));
    const PicturePart& array = picture.part("array");
    EXPECT_EQ(array.values, (Texts{"10", "20", "30", "40", "50", "60"}));
    EXPECT_EQ(array.notes, printed);
}

// Where the addresses lie differs from run to run, so the steps are read
// here rather than pinned in a file.
TEST(AddrwalkPicture, ThePointerStepsFromEachElementToTheNext)
{
    Outcome outcome = run(PROGRAM_PATH, "");
    std::vector<Shown> shown = takePictures(outcome.err);
    Texts steps;
    Texts markers;
    for (const Shown& each : shown) {
        if (each.kind != "step")
            continue;
        Picture picture = readPicture(each.text);
        steps.push_back(picture.step);
        markers.push_back(picture.part("array").markers.at(0));
    }
    EXPECT_EQ(steps, (Texts{"p points at 10", "p points at 20", "p points at 30", "p points at 40", "p points at 50",
                            "p points at 60"}));
    EXPECT_EQ(markers, (Texts{"p@0", "p@1", "p@2", "p@3", "p@4", "p@5"}));
}
