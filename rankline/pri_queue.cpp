#include "pri_queue.h"

#include <cstdlib>
#include <iostream>

namespace {

// The message goes out at exit with the rest of standard output; there is
// no line end after it, as nothing more follows.
[[noreturn]] void fatal(const char* message)
{
    std::cout << '\n' << message;
    std::exit(1);
}

}  // namespace

int pri_queue::empty(const priq* queue) const
{
    return queue->headNode == nullptr ? 1 : 0;
}

int pri_queue::rem(priq* queue) const
{
    if (empty(queue) == 1)
        fatal("Priority Queue underflow !");
    pnode* first = queue->headNode;
    int value = first->data;
    queue->headNode = first->link;
    delete first;
    return value;
}

void pri_queue::insert(priq* queue, int value) const
{
    pnode* node = new pnode{value, nullptr};
    pnode* previous = nullptr;
    pnode* current = queue->headNode;
    // Stopping at the first value not less than the new one puts the new
    // value in front of its equals.
    while (current != nullptr && current->data < value) {
        previous = current;
        current = current->link;
    }
    node->link = current;
    if (previous != nullptr)
        previous->link = node;
    else
        queue->headNode = node;
}

int pri_queue::qfront(const priq* queue) const
{
    if (empty(queue) == 1)
        fatal("EMPTY QUEUE !");
    return queue->headNode->data;
}

void pri_queue::qsee(const priq* queue) const
{
    if (empty(queue) == 1)
        fatal("EMPTY PRIORITY QUEUE !");
    std::cout << "\nQUEUE:- ";
    for (const pnode* node = queue->headNode; node != nullptr; node = node->link)
        std::cout << ' ' << node->data;
}
