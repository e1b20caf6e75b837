// The picture of the list, as sessions leave it: the nodes from the head,
// their links, and a window of a long list.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pictureReading.h"
#include "pictureSteps.h"

TEST(SortchainPicture, NodesFromTheHeadWithTheNullAfterTheLast)
{
    expectPictures(PROGRAM_PATH, "list",
                   {
                       {"an empty list", "9\n", {}, {}, {"head@null"}, {"nodes: 0"}},
                       {"added at their places, then at the head",
                        "3\n5\n3\n2\n1\n9\n9\n",
                        {"9", "2", "5"},
                        {"0>1", "1>2", "2>null"},
                        {"head@0"},
                        {"nodes: 3"}},
                       {"removed from the head and deleted by value",
                        "3\n1\n3\n2\n3\n3\n2\n4\n3\n9\n",
                        {"2"},
                        {"0>null"},
                        {"head@0"},
                        {"nodes: 1"}},
                       {"input ends at a prompt for a value", "3\n4\n3\n", {"4"}, {"0>null"}, {"head@0"}, {"nodes: 1"}},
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

// Deep in a long list, a step's window stands around its locals, not at
// the head: adding 1000 into 1 to 100 walks current past every node.
TEST(SortchainPicture, AStepDeepInALongListIsDrawnAroundItsLocals)
{
    StepFile session;
    for (int value = 1; value <= 100; ++value)
        session.before.insert(session.before.end(), {"3", std::to_string(value)});
    session.pinned = {"3", "1000"};
    std::vector<std::string> lines = pinnedLines(PROGRAM_PATH, session);
    const std::string walking = "step \"current moves to 80, previous to 79\" at sortchain/LinkedList.cpp:48 in "
                                "addNode(1000) | list[100 from 50]: "
                                "51 52 ";
    const auto step = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.compare(0, walking.size(), walking) == 0;
    });
    ASSERT_NE(step, lines.end()) << "no step with current at 80, drawn from 51";
    EXPECT_NE(step->find(" 99 100 +1000; "), std::string::npos) << *step;
    EXPECT_NE(step->find("head@0 *node@100 *current@79 *previous@78;"), std::string::npos) << *step;
    // Each step of the walk is drawn; the wait after stands where the last
    // step did, the new node in its window.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.compare(0, 23, "step \"current moves to ") == 0; }),
        100);
    const std::string waiting = "wait for \"the menu choice\" at sortchain/main.cpp:33 | list[101 from 51]: 52 ";
    EXPECT_EQ(lines.back().compare(0, waiting.size(), waiting), 0) << lines.back();
    EXPECT_NE(lines.back().find(" 100 1000; "), std::string::npos) << lines.back();
}

// A walk past more nodes than a wait's steps take: the first 500 steps
// are drawn, the rest passed with their number, and the wait after is
// drawn with the new node.
TEST(SortchainPicture, AWalkPastMoreNodesThanAWaitsStepsDrawsItsFirstSteps)
{
    StepFile session;
    for (int value = 1500; value >= 1; --value)
        session.before.insert(session.before.end(), {"1", std::to_string(value)});
    session.pinned = {"3", "2000"};
    std::vector<std::string> lines = pinnedLines(PROGRAM_PATH, session);
    const auto starts = [&](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.compare(0, text.size(), text) == 0; });
    };
    // The new node's step, then 499 of the 1,500 moves; 1,001 moves and
    // the two links passed.
    EXPECT_EQ(starts("step \"the new node holds 2000"), 1);
    EXPECT_EQ(starts("step \"current moves to "), 499);
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[lines.size() - 2], "passed 1003");
    // The wait stands its window as far past the last step drawn as the
    // steps passed went: at the end, where 2000 went in.
    const std::string waiting = "wait for \"the menu choice\" at sortchain/main.cpp:33 | list[1501 from 1451]: 1452 ";
    EXPECT_EQ(lines.back().compare(0, waiting.size(), waiting), 0) << lines.back();
    EXPECT_NE(lines.back().find(" 1500 2000; "), std::string::npos) << lines.back();
}
