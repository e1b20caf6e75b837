// What the dialogue cannot show: which of two equal values stands first.
// Removal and listing give equal values alike, so only the nodes tell.

#include <vector>

#include <gtest/gtest.h>

#include "pri_queue.h"

namespace {

// The queue's nodes, from the head.
std::vector<const pnode*> nodesOf(const priq& held)
{
    std::vector<const pnode*> nodes;
    for (const pnode* node = held.headNode; node != nullptr; node = node->link)
        nodes.push_back(node);
    return nodes;
}

}  // namespace

TEST(pri_queue, NewValueGoesInFrontOfItsEquals)
{
    pri_queue queue;
    priq held{nullptr};

    queue.insert(&held, 3);
    const pnode* oldest = held.headNode;
    queue.insert(&held, 3);
    const pnode* older = held.headNode;
    EXPECT_EQ((std::vector<const pnode*>{older, oldest}), nodesOf(held));

    // Behind a smaller value, still in front of its equals.
    queue.insert(&held, 1);
    const pnode* one = held.headNode;
    queue.insert(&held, 3);
    const pnode* newest = one->link;
    EXPECT_EQ((std::vector<const pnode*>{one, newest, older, oldest}), nodesOf(held));
    EXPECT_EQ(3, newest->data);

    // Removal releases every node it takes.
    while (queue.empty(&held) == 0)
        queue.rem(&held);
    EXPECT_EQ(nullptr, held.headNode);
}
