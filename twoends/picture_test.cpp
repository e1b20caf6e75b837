// The picture of the double-ended queue, as sessions leave it: both links
// of every node, both ends, and the count against the bound.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(TwoendsPicture, BothLinksBothEndsAndTheCount)
{
    expectPictures(
        PROGRAM_PATH, "queue",
        {
            {"empty", "4\n", {}, {}, {"front@null", "rear@null"}, {"count: 0 of 5", "frontCount: 0", "rearCount: 0"}},
            {"added at the rear, then at the front",
             "1\n10\n1\n20\n2\n1\n30\n1\n4\n",
             {"30", "10", "20"},
             {"0>1", "1>2", "2>null", "back 0>null", "back 1>0", "back 2>1"},
             {"front@0", "rear@2"},
             {"count: 3 of 5", "frontCount: 2", "rearCount: 1"}},
            // Each counter tallies only its own end; the sum is the size.
            {"added at the front, removed at the rear",
             "1\n10\n1\n20\n1\n2\n2\n4\n",
             {"20"},
             {"0>null", "back 0>null"},
             {"front@0", "rear@0"},
             {"count: 1 of 5", "frontCount: 2", "rearCount: -1"}},
        });
}
