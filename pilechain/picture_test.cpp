// The picture of the linked stack, as sessions leave it: the nodes from
// start, the top, down.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(PilechainPicture, NodesFromTheTopDown)
{
    expectPictures(PROGRAM_PATH, "stack",
                   {
                       {"empty", "3\n", {}, {}, {"start@null"}, {}},
                       {"two pushed", "1\n4\nY\n1\n7\nN\n", {"7", "4"}, {"0>1", "1>null"}, {"start@0"}, {}},
                       {"one popped", "1\n4\nY\n1\n7\nY\n2\nN\n", {"4"}, {"0>null"}, {"start@0"}, {}},
                   });
}
