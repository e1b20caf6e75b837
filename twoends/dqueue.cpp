#include "dqueue.h"

#include <iostream>

#include "console.h"

namespace {

// Writes the question and reads its answer into first: true for 1, the
// first end offered; any other answer, a non-number too, means the second.
// False when input has ended, and then nothing is to be done.
bool askEnd(const char* question, bool& first)
{
    std::cout << question;
    int answer = 0;
    console::Read read = console::readInt(answer);
    first = read == console::Read::value && answer == 1;
    return read != console::Read::end;
}

}  // namespace

dqueue::dqueue() : frontEnd(nullptr), rearEnd(nullptr), frontCount(0), rearCount(0) {}

void dqueue::push(int value)
{
    if (frontCount + rearCount >= capacity) {
        std::cout << "dqueue overflow";
        return;
    }
    if (frontCount + rearCount == 0) {
        frontEnd = rearEnd = new node{value, nullptr, nullptr};
        ++frontCount;
        return;
    }
    bool first = false;
    if (!askEnd(" Add element 1.FIRST 2.LAST\n enter ur choice:", first))
        return;
    if (first) {
        ++frontCount;
        node* added = new node{value, frontEnd, nullptr};
        frontEnd->back = added;
        frontEnd = added;
    } else {
        ++rearCount;
        node* added = new node{value, nullptr, rearEnd};
        rearEnd->link = added;
        rearEnd = added;
    }
}

void dqueue::pop()
{
    bool first = false;
    if (!askEnd("Delete 1.First Node 2.Last Node\n Enter ur choice:", first))
        return;
    if (frontCount + rearCount == 0) {
        std::cout << "\nDqueue under flow";
        return;
    }
    node* leaving = nullptr;
    if (first) {
        leaving = frontEnd;
        frontEnd = leaving->link;
        if (frontEnd != nullptr)
            frontEnd->back = nullptr;
        else
            rearEnd = nullptr;
        --frontCount;
    } else {
        --rearCount;
        leaving = rearEnd;
        rearEnd = leaving->back;
        if (rearEnd != nullptr)
            rearEnd->link = nullptr;
        else
            frontEnd = nullptr;
    }
    delete leaving;
}

void dqueue::display()
{
    bool first = false;
    if (!askEnd("display from 1.Staring 2.Ending\n Enter ur choice", first))
        return;
    if (frontCount + rearCount == 0) {
        std::cout << "under flow";
        return;
    }
    if (first) {
        for (const node* element = frontEnd; element != nullptr; element = element->link)
            std::cout << element->data << " ";
    } else {
        for (const node* element = rearEnd; element != nullptr; element = element->back)
            std::cout << element->data << " ";
    }
}
