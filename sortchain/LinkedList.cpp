/*
 * Allocates, links and frees the nodes of the chain that starts at headNode. addNode and
 * deleteNode walk it with previous one node behind current, then relink at the point where the
 * walk stops; the head operations touch only the first node. Whatever adds or frees a node also
 * adjusts nodeCount, from which isEmpty and getNoOfNodes answer. Both walks compare through
 * dataCmp and count on ascending order.
 */
#include "LinkedList.h"

#include "StepLocals.h"
#include "console.h"

// The count is kept as nodes come and go, so that getNoOfNodes walks nothing.
LinkedList::LinkedList() : nodeCount(0), headNode(nullptr) {}

LinkedList::~LinkedList()
{
    SHOW_CALL();
    deleteAllNodes();
}

void LinkedList::addToHead(int value)
{
    SHOW_CALL(value);
    // The old first node is linked behind the new one, not lost.
    Node* node = new Node{value, headNode};
    SHOW_STEP("the new node holds {node}, its next is the head", node);
    headNode = node;
    ++nodeCount;
}

bool LinkedList::removeFromHead()
{
    SHOW_CALL();
    if (headNode == nullptr)
        return false;
    Node* first = headNode;
    // The link has to be read before the delete, as the node cannot be used afterwards.
    headNode = first->link;
    SHOW_STEP("head moves past {first}, which is freed", first);
    delete first;
    --nodeCount;
    return true;
}

// Adding 5 to 2 5 8 passes 2 and the old 5 and stops at 8, giving 2 5 5 8: equal values stay in
// order of arrival.
void LinkedList::addNode(int value)
{
    SHOW_CALL(value);
    Node* node = new Node{value, nullptr};
    Node* previous = nullptr;
    Node* current = headNode;
    SHOW_STEP("the new node holds {node}; current starts at the head", node, current, previous);
    // Past every value the new one is greater than or equal to.
    while (current != nullptr && dataCmp(value, current->data) >= 0) {
        previous = current;
        current = current->link;
        SHOW_STEP("current moves to {current}, previous to {previous}", node, current, previous);
    }
    // current is null here when the list is empty or no value is greater, which makes the new node
    // the last.
    node->link = current;
    SHOW_STEP("the new node's next is {current}", node, current, previous);
    if (previous != nullptr) {
        previous->link = node;
        SHOW_STEP("{previous}'s next is the new node", node, current, previous);
    } else {
        headNode = node;
        SHOW_STEP("head is the new node", node, current);
    }
    ++nodeCount;
}

// Frees at most one node, the first that matches: deleting 5 from 2 5 5 8 leaves 2 5 8.
bool LinkedList::deleteNode(int value)
{
    SHOW_CALL(value);
    Node* previous = nullptr;
    Node* current = headNode;
    SHOW_STEP("current starts at the head", current, previous);
    // In an ascending list the value cannot stand past a greater one.
    while (current != nullptr && dataCmp(current->data, value) == -1) {
        previous = current;
        current = current->link;
        SHOW_STEP("current moves to {current}, previous to {previous}", current, previous);
    }
    // The null test comes first, since the walk runs off the end when every value is smaller.
    if (current == nullptr || dataCmp(current->data, value) != 0) {
        SHOW_STEP("no node holds {value}", value, current, previous);
        return false;
    }
    if (previous != nullptr) {
        previous->link = current->link;
        SHOW_STEP("{previous}'s next skips {current}, which is freed", current, previous);
    } else {
        headNode = current->link;
        SHOW_STEP("head skips {current}, which is freed", current);
    }
    delete current;
    --nodeCount;
    return true;
}

// Leaves headNode null and nodeCount 0, so the list can be filled again.
void LinkedList::deleteAllNodes()
{
    SHOW_CALL();
    while (headNode != nullptr) {
        Node* first = headNode;
        headNode = first->link;
        SHOW_STEP("head moves past {first}, which is freed", first);
        delete first;
        --nodeCount;
    }
}

bool LinkedList::isEmpty() const
{
    return nodeCount == 0;
}

int LinkedList::getNoOfNodes() const
{
    return nodeCount;
}

void LinkedList::displayAllNodes() const
{
    SHOW_CALL();
    int position = 1;
    for (const Node* node = headNode; node != nullptr; node = node->link) {
        SHOW_STEP("node {position} is {node}", node, position);
        console::out << "Node " << position << ": ";
        displayNode(node);
        console::out << '\n';
        ++position;
    }
}

// Compares rather than subtracts, so that the int extremes cannot overflow.
int LinkedList::dataCmp(int a, int b) const
{
    // deleteNode tests for exactly -1, so the results must stay -1, 0 and 1.
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    return 0;
}

void LinkedList::displayNode(const Node* node) const
{
    console::out << node->data;
}
