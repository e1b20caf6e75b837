// What the list itself decides: where addNode links, what deleteNode
// finds, the count, and the listing.

#include <climits>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "LinkedList.h"
#include "StreamSwap.h"

namespace {

// Captures what displayAllNodes writes to std::cout. The buffer is declared before swap and so
// outlives it.
std::string listingOf(const LinkedList& list)
{
    std::stringbuf captured;
    StreamSwap swap(std::cout, captured);
    list.displayAllNodes();
    return captured.str();
}

// The listing a list holding these values writes, head first.
std::string listing(std::initializer_list<int> values)
{
    // Positions count from 1, as displayAllNodes numbers them, so {7} becomes "Node 1: 7".
    std::string text;
    int position = 1;
    for (int value : values)
        text += "Node " + std::to_string(position++) + ": " + std::to_string(value) + "\n";
    return text;
}

void addNodes(LinkedList& list, std::initializer_list<int> values)
{
    for (int value : values)
        list.addNode(value);
}

}  // namespace

// Removals report false on an empty list and must leave the count at 0; deleteAllNodes simply
// finds nothing to do.
TEST(LinkedList, EmptyListRefusesRemovalsAndListsNothing)
{
    LinkedList list;
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(0, list.getNoOfNodes());
    EXPECT_FALSE(list.removeFromHead());
    EXPECT_FALSE(list.deleteNode(0));
    EXPECT_EQ("", listingOf(list));
    list.deleteAllNodes();
    EXPECT_TRUE(list.isEmpty());
}

TEST(LinkedList, AddNodeKeepsAscendingOrder)
{
    // 5 enters an empty list, 1 goes in front of it, and 3 lands between them, so the empty, head
    // and middle cases of addNode are all met.
    LinkedList list;
    addNodes(list, {5, 1, 3});
    EXPECT_EQ(listing({1, 3, 5}), listingOf(list));

    LinkedList negatives;
    addNodes(negatives, {0, 4, -2});
    EXPECT_EQ(listing({-2, 0, 4}), listingOf(negatives));

    // Both extremes are added twice, so equal values at either end of the range must land side by
    // side.
    LinkedList extremes;
    addNodes(extremes, {0, INT_MAX, INT_MIN, -1, INT_MAX, INT_MIN});
    EXPECT_EQ(listing({INT_MIN, INT_MIN, -1, 0, INT_MAX, INT_MAX}), listingOf(extremes));
}

TEST(LinkedList, EqualValueGoesAfterItsEquals)
{
    LinkedList list;
    addNodes(list, {1, 3, 5});
    // The listing cannot tell the two 3s apart; it shows that the duplicate is kept and the order
    // holds.
    list.addNode(3);
    EXPECT_EQ(4, list.getNoOfNodes());
    EXPECT_EQ(listing({1, 3, 3, 5}), listingOf(list));
}

TEST(LinkedList, AddToHeadBreaksTheOrderAndTheWalksFollowIt)
{
    LinkedList list;
    addNodes(list, {1, 3});
    list.addToHead(9);
    EXPECT_EQ(listing({9, 1, 3}), listingOf(list));
    list.addNode(2);  // in front of the first greater value met: 9
    EXPECT_EQ(listing({2, 9, 1, 3}), listingOf(list));
    EXPECT_FALSE(list.deleteNode(3));  // the walk stops at 9
    EXPECT_EQ(4, list.getNoOfNodes());
    // 9 can be found although the list is out of order: the walk passes 2 and meets 9 before any
    // greater value.
    EXPECT_TRUE(list.deleteNode(9));
    EXPECT_EQ(listing({2, 1, 3}), listingOf(list));
    EXPECT_EQ(3, list.getNoOfNodes());
}

TEST(LinkedList, DeleteNodeStopsAtAGreaterValueOrTheEnd)
{
    LinkedList list;
    // The three misses end differently: 4 stops at 5, 7 runs off the end, and 0 stops at the first
    // node. Deleting 5 then unlinks the last node through previous, and deleting 1 moves the head.
    addNodes(list, {1, 3, 5});
    EXPECT_FALSE(list.deleteNode(4));
    EXPECT_FALSE(list.deleteNode(7));
    EXPECT_FALSE(list.deleteNode(0));
    EXPECT_EQ(3, list.getNoOfNodes());
    EXPECT_TRUE(list.deleteNode(5));
    EXPECT_TRUE(list.deleteNode(1));
    EXPECT_EQ(listing({3}), listingOf(list));

    // With two equal values, one call removes one node and leaves the other.
    LinkedList twins;
    addNodes(twins, {3, 3});
    EXPECT_TRUE(twins.deleteNode(3));
    EXPECT_EQ(1, twins.getNoOfNodes());
    EXPECT_EQ(listing({3}), listingOf(twins));
}

// The exact results matter, not just their signs: deleteNode continues its walk only while the
// comparison gives -1.
TEST(LinkedList, DataCmpIsThreeWayAtTheExtremes)
{
    LinkedList list;
    EXPECT_EQ(-1, list.dataCmp(INT_MIN, INT_MAX));
    EXPECT_EQ(1, list.dataCmp(INT_MAX, INT_MIN));
    EXPECT_EQ(0, list.dataCmp(INT_MIN, INT_MIN));
    EXPECT_EQ(-1, list.dataCmp(-1, 0));
    EXPECT_EQ(1, list.dataCmp(0, -1));
}

TEST(LinkedList, ExtremesCompareWithoutOverflow)
{
    // INT_MIN - INT_MAX would overflow; a subtracting comparison would put
    // INT_MAX first here and fail to find INT_MIN.
    LinkedList list;
    addNodes(list, {INT_MIN, INT_MAX});
    // Equal to the head, so it is linked behind it and in front of INT_MAX.
    list.addNode(INT_MIN);
    EXPECT_EQ(listing({INT_MIN, INT_MIN, INT_MAX}), listingOf(list));
    // The walk must pass both INT_MIN nodes to reach this one.
    EXPECT_TRUE(list.deleteNode(INT_MAX));
    EXPECT_TRUE(list.deleteNode(INT_MIN));
    EXPECT_EQ(listing({INT_MIN}), listingOf(list));
}

TEST(LinkedList, HeadOperationsAndCountsAgree)
{
    // 8 is added last and so stands first; removing from the head takes it and leaves 7.
    LinkedList list;
    list.addToHead(7);
    list.addToHead(8);
    EXPECT_FALSE(list.isEmpty());
    EXPECT_EQ(2, list.getNoOfNodes());
    EXPECT_TRUE(list.removeFromHead());
    EXPECT_EQ(listing({7}), listingOf(list));
    EXPECT_TRUE(list.removeFromHead());
    EXPECT_FALSE(list.removeFromHead());
    EXPECT_TRUE(list.isEmpty());

    // Refills a list that was emptied from the head, then empties it in one call, so the count
    // must come back to 0 both ways.
    addNodes(list, {4, 2, 6});
    list.deleteAllNodes();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(0, list.getNoOfNodes());
    EXPECT_EQ("", listingOf(list));
    list.addNode(1);  // the emptied list still works
    EXPECT_EQ(listing({1}), listingOf(list));
}
