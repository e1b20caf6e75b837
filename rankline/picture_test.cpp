// The picture of the queue, as sessions leave it: the nodes from the
// front, also when the program ends on an empty queue.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(RanklinePicture, NodesFromTheFront)
{
    expectPictures(PROGRAM_PATH, "queue",
                   {
                       {"inserted out of order",
                        "1\n5\n1\n2\n1\n9\n5\n",
                        {"2", "5", "9"},
                        {"0>1", "1>2", "2>null"},
                        {"front@0"},
                        {}},
                       {"the smallest removed", "1\n5\n1\n2\n2\n5\n", {"5"}, {"0>null"}, {"front@0"}, {}},
                       {"the program ends on removing from an empty queue", "1\n5\n2\n2\n", {}, {}, {"front@null"}, {}},
                   });
}
