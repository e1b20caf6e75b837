// The picture of the six integers: each cell with the address the program
// printed for it.
#include <gtest/gtest.h>

#include <sstream>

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
