/*
 * Keeps ints in a doubly linked list that grows and shrinks at either end, the end being asked for
 * on the console. Nodes run front to rear by link and rear to front by back, and both ends are
 * null when the queue is empty. If input ends at the question, the list stays as it was.
 */
#include "dqueue.h"

#include "StepLocals.h"
#include "console.h"

namespace {

// Writes the question and reads its answer into first: true for 1, the
// first end offered; any other answer, a non-number too, means the second.
// False when input has ended, and then nothing is to be done.
bool askEnd(const char* question, bool& first)
{
    console::out << question;
    int answer = 0;
    SHOW_WAIT("which end: 1 the first, any other the last");
    console::Read read = console::readInt(answer);
    first = read == console::Read::value && answer == 1;
    return read != console::Read::end;
}

}  // namespace

dqueue::dqueue() : frontEnd(nullptr), rearEnd(nullptr), frontCount(0), rearCount(0) {}

void dqueue::push(int value)
{
    SHOW_CALL(value);
    if (frontCount + rearCount >= capacity) {
        console::out << "dqueue overflow";
        return;
    }
    if (frontCount + rearCount == 0) {
        frontEnd = rearEnd = new node{value, nullptr, nullptr};
        // Only the sum of the two counts is the length: this node counts to the front, yet if it
        // leaves by the rear, rearCount drops instead and the sum is still back at 0.
        ++frontCount;
        SHOW_STEP("the first node holds {value}: front and rear are it", value);
        return;
    }
    bool first = false;
    if (!askEnd(" Add element 1.FIRST 2.LAST\n enter ur choice:", first))
        return;
    if (first) {
        ++frontCount;
        node* added = new node{value, frontEnd, nullptr};
        SHOW_STEP("the new node {added}'s next is the front", added);
        // Done while frontEnd still names the old front; were frontEnd moved first, the new node
        // would become its own back.
        frontEnd->back = added;
        SHOW_STEP("the front's back is the new node", added);
        frontEnd = added;
        SHOW_STEP("front is the new node", added);
    } else {
        ++rearCount;
        node* added = new node{value, nullptr, rearEnd};
        SHOW_STEP("the new node {added}'s back is the rear", added);
        rearEnd->link = added;
        SHOW_STEP("the rear's next is the new node", added);
        rearEnd = added;
        SHOW_STEP("rear is the new node", added);
    }
}

void dqueue::pop()
{
    SHOW_CALL();
    bool first = false;
    if (!askEnd("Delete 1.First Node 2.Last Node\n Enter ur choice:", first))
        return;
    // Checked after the question, so an empty queue still asks, but before leaving is followed,
    // which would be null here.
    if (frontCount + rearCount == 0) {
        console::out << "\nDqueue under flow";
        return;
    }
    node* leaving = nullptr;
    if (first) {
        leaving = frontEnd;
        frontEnd = leaving->link;
        // When the only node leaves, the other end must become null too, or it would keep naming
        // the freed node.
        if (frontEnd != nullptr)
            frontEnd->back = nullptr;
        else
            rearEnd = nullptr;
        --frontCount;
        SHOW_STEP("front moves past {leaving}, which is freed", leaving);
    } else {
        --rearCount;
        leaving = rearEnd;
        rearEnd = leaving->back;
        if (rearEnd != nullptr)
            rearEnd->link = nullptr;
        else
            frontEnd = nullptr;
        SHOW_STEP("rear moves back past {leaving}, which is freed", leaving);
    }
    delete leaving;
}

void dqueue::display()
{
    SHOW_CALL();
    bool first = false;
    if (!askEnd("display from 1.Staring 2.Ending\n Enter ur choice", first))
        return;
    if (frontCount + rearCount == 0) {
        console::out << "under flow";
        return;
    }
    if (first) {
        // After 5, then 6 added first, this writes "6 5 "; the walk back writes "5 6 ".
        for (const node* element = frontEnd; element != nullptr; element = element->link) {
            SHOW_STEP("the walk is at {element}", element);
            console::out << element->data << " ";
        }
    } else {
        for (const node* element = rearEnd; element != nullptr; element = element->back) {
            SHOW_STEP("the walk back is at {element}", element);
            console::out << element->data << " ";
        }
    }
}
