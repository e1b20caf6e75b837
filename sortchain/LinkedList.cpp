#include "LinkedList.h"

#include <iostream>

LinkedList::LinkedList() : nodeCount(0), headNode(nullptr) {}

LinkedList::~LinkedList()
{
    deleteAllNodes();
}

void LinkedList::addToHead(int value)
{
    // The old first node is linked behind the new one, not lost.
    // cppcheck-suppress publicAllocationError
    headNode = new Node{value, headNode};
    ++nodeCount;
}

bool LinkedList::removeFromHead()
{
    if (headNode == nullptr)
        return false;
    Node* first = headNode;
    headNode = first->link;
    delete first;
    --nodeCount;
    return true;
}

void LinkedList::addNode(int value)
{
    Node* node = new Node{value, nullptr};
    Node* previous = nullptr;
    Node* current = headNode;
    // Past every value the new one is greater than or equal to.
    while (current != nullptr && dataCmp(value, current->data) >= 0) {
        previous = current;
        current = current->link;
    }
    node->link = current;
    if (previous != nullptr)
        previous->link = node;
    else
        headNode = node;
    ++nodeCount;
}

bool LinkedList::deleteNode(int value)
{
    Node* previous = nullptr;
    Node* current = headNode;
    // In an ascending list the value cannot stand past a greater one.
    while (current != nullptr && dataCmp(current->data, value) == -1) {
        previous = current;
        current = current->link;
    }
    if (current == nullptr || dataCmp(current->data, value) != 0)
        return false;
    if (previous != nullptr)
        previous->link = current->link;
    else
        headNode = current->link;
    delete current;
    --nodeCount;
    return true;
}

void LinkedList::deleteAllNodes()
{
    while (headNode != nullptr) {
        Node* first = headNode;
        headNode = first->link;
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
    int position = 1;
    for (const Node* node = headNode; node != nullptr; node = node->link) {
        std::cout << "Node " << position << ": ";
        displayNode(node);
        std::cout << '\n';
        ++position;
    }
}

// Compares rather than subtracts, so that the int extremes cannot overflow.
int LinkedList::dataCmp(int a, int b) const
{
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    return 0;
}

void LinkedList::displayNode(const Node* node) const
{
    std::cout << node->data;
}
