#include "pri_queue.h"

#include <cstdlib>

#include "StepLocals.h"
#include "console.h"

namespace {

// The message goes out at exit with the rest of standard output; there is
// no line end after it, as nothing more follows.
[[noreturn]] void fatal(const char* message)
{
    console::out << '\n' << message;
    std::exit(1);
}

}  // namespace

int pri_queue::empty(const priq* queue) const
{
    return queue->headNode == nullptr ? 1 : 0;
}

int pri_queue::rem(priq* queue) const
{
    SHOW_CALL(queue);
    if (empty(queue) == 1)
        fatal("Priority Queue underflow !");
    pnode* first = queue->headNode;
    int value = first->data;
    queue->headNode = first->link;
    SHOW_STEP("the front moves past {first}, which is freed", first);
    delete first;
    return value;
}

void pri_queue::insert(priq* queue, int value) const
{
    SHOW_CALL(queue, value);
    pnode* node = new pnode{value, nullptr};
    pnode* previous = nullptr;
    pnode* current = queue->headNode;
    SHOW_STEP("the new node holds {node}; current starts at the front", node, current, previous);
    // Stopping at the first value not less than the new one puts the new
    // value in front of its equals.
    while (current != nullptr && current->data < value) {
        previous = current;
        current = current->link;
        SHOW_STEP("current moves to {current}, previous to {previous}", node, current, previous);
    }
    node->link = current;
    SHOW_STEP("the new node's next is {current}", node, current, previous);
    if (previous != nullptr) {
        previous->link = node;
        SHOW_STEP("{previous}'s next is the new node", node, current, previous);
    } else {
        queue->headNode = node;
        SHOW_STEP("the front is the new node", node, current);
    }
}

int pri_queue::qfront(const priq* queue) const
{
    if (empty(queue) == 1)
        fatal("EMPTY QUEUE !");
    return queue->headNode->data;
}

void pri_queue::qsee(const priq* queue) const
{
    SHOW_CALL(queue);
    if (empty(queue) == 1)
        fatal("EMPTY PRIORITY QUEUE !");
    console::out << "\nQUEUE:- ";
    for (const pnode* node = queue->headNode; node != nullptr; node = node->link) {
        SHOW_STEP("the walk is at {node}", node);
        console::out << ' ' << node->data;
    }
}
