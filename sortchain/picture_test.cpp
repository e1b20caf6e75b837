// The picture of the list, as sessions leave it: the nodes from the head,
// their links, and a window of a long list.
#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(SortchainPicture, NodesFromTheHeadWithTheNullAfterTheLast)
{
    expectPictures(PROGRAM_PATH, "list",
                   {
                       {"an empty list", "9\n", {}, {}, {"head@null"}, {"nodes: 0"}},
                       {"added at their places, then at the head", "3\n5\n3\n2\n1\n9\n9\n", {"9", "2", "5"},
                        {"0>1", "1>2", "2>null"}, {"head@0"}, {"nodes: 3"}},
                       {"removed from the head and deleted by value", "3\n1\n3\n2\n3\n3\n2\n4\n3\n9\n", {"2"},
                        {"0>null"}, {"head@0"}, {"nodes: 1"}},
                       {"input ends at a prompt for a value", "3\n4\n3\n", {"4"}, {"0>null"}, {"head@0"},
                        {"nodes: 1"}},
                   });
}

TEST(SortchainPicture, ALongListShowsAWindowFromTheHeadAndCountsTheRest)
{
    std::string input;
    for (int value = 1; value <= 10000; ++value)
        input += "1\n" + std::to_string(value) + "\n";
    Picture picture = pictureAfter(PROGRAM_PATH, input + "9\n");
    const PicturePart& list = picture.part("list");
    EXPECT_EQ(list.count, 10000);
    ASSERT_EQ(list.values.size(), 50U);
    EXPECT_EQ(list.values.front(), "10000");
    EXPECT_EQ(list.values.back(), "9951");
    // The last arrow shown leads to the first node left out.
    ASSERT_EQ(list.links.size(), 50U);
    EXPECT_EQ(list.links.back(), "49>50");
    EXPECT_EQ(list.facts, (Texts{"nodes: 10000"}));
}
