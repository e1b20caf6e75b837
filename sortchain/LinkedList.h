#pragma once

#include "Node.h"

// A singly linked list of ints that addNode keeps in ascending order from
// the head; addToHead puts a value in front whatever it is, and nothing
// restores the order afterwards.  The list owns its nodes.
class LinkedList {
public:
    LinkedList();
    ~LinkedList();
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    void addToHead(int value);
    bool removeFromHead();
    void addNode(int value);
    bool deleteNode(int value);
    void deleteAllNodes();
    bool isEmpty() const;
    int getNoOfNodes() const;
    void displayAllNodes() const;
    int dataCmp(int a, int b) const;
    void displayNode(const Node* node) const;

private:
    // The page's picture walks the nodes where they stand.
    friend class Picture;

    int nodeCount;
    Node* headNode;
};
