#include "linklist.h"

#include <cstddef>
#include <cstring>

#include "StepLocals.h"
#include "console.h"

rec* first = nullptr;
rec* rear = nullptr;

namespace {

constexpr std::size_t nameSize = sizeof(rec::name);

// A longer token is cut to what the name field holds.  Returns the whole
// token's length, 0 at end of input.
std::size_t readName(char* name)
{
    return console::readName(name, nameSize);
}

// The token that closes a creation: exactly "*", which "*" and a null byte
// before more of the token would pass for once cut.
bool isEndMarker(const char* name, std::size_t length)
{
    return length == 1 && name[0] == '*';
}

// Writes the prompt on a line of its own and reads the answer.
bool ask(const char* prompt, char* name)
{
    console::out << prompt << '\n';
    SHOW_WAIT("{prompt}", prompt);
    return readName(name) != 0;
}

rec* newRec(const char* name, rec* link)
{
    rec* node = new rec;
    std::strncpy(node->name, name, sizeof node->name - 1);
    node->name[sizeof node->name - 1] = '\0';
    node->link = link;
    return node;
}

// The record that makes an empty ring a ring of one: it links to itself.
rec* ringOfOne(const char* name)
{
    SHOW_CALL(name);
    rec* node = newRec(name, nullptr);
    node->link = node;
    rear = node;
    SHOW_STEP("the one record {node} links to itself, and rear is it", node);
    return node;
}

// Links a new record in right after the given one.
rec* linkAfter(rec* previous, const char* name)
{
    SHOW_CALL(previous, name);
    rec* node = newRec(name, previous->link);
    SHOW_STEP("the new record {node} links to what follows {previous}", node, previous);
    previous->link = node;
    SHOW_STEP("{previous} links to the new record", node, previous);
    return node;
}

// The record just before the first record, from start to rear, that holds
// the name.  The record before start is rear, so a match at start gives
// rear.  When none holds it, says so and gives null.
rec* findBefore(rec* start, const char* name)
{
    SHOW_CALL(start, name);
    if (start != nullptr) {
        rec* previous = rear;
        rec* node = start;
        SHOW_STEP("node starts at the first record, previous at rear", node, previous);
        for (;;) {
            if (std::strcmp(node->name, name) == 0)
                return previous;
            if (node == rear)
                break;
            previous = node;
            node = node->link;
            SHOW_STEP("node moves to {node}, previous to {previous}", node, previous);
        }
    }
    console::out << "\nNode does not exist in the list\n";
    return nullptr;
}

// The two answers of an insertion after or before a named record: the
// name looked for, then the new name.  Gives the record before the one
// found, or null when input ended or no record holds the name; the new
// record is allocated only once its place is known.
rec* placeFor(rec* start, const char* lookedFor, char* name)
{
    char target[nameSize];
    if (!ask(lookedFor, target) || !ask("Enter node/name to be inserted", name))
        return nullptr;
    return findBefore(start, target);
}

// Releases a whole ring, given its first and its last record.
void release(rec* start, rec* last)
{
    if (start == nullptr)
        return;
    last->link = nullptr;
    while (start != nullptr) {
        rec* next = start->link;
        delete start;
        start = next;
    }
}

}  // namespace

linklist::linklist()
{
    first = nullptr;
}

// End of input gives 8, so that the program ends as the menu's own END does.
int linklist::select()
{
    for (;;) {
        console::out << "\nEnter 1: create the list: "
                        "\nEnter 2: insert in the begining the list: "
                        "\nEnter 3: insert after a node in the list: "
                        "\nEnter 4: insert before a node in the list: "
                        "\nEnter 5: insert in the end of the list: "
                        "\nEnter 6: delete the list: "
                        "\nEnter 7: display the list: "
                        "\nEnter 8: END: "
                        "\nEnter your choice";
        int choice = 0;
        SHOW_WAIT("the menu choice");
        console::Read read = console::readInt(choice);
        if (read == console::Read::end)
            return 8;
        if (read == console::Read::value && choice >= 1 && choice <= 8)
            return choice;
    }
}

// The new ring is built apart and takes the old one's place only once its
// closing "*" has come, so input that ends halfway leaves the old ring
// whole and the unfinished one released.
rec* linklist::create(rec* start)
{
    SHOW_CALL(start);
    char name[nameSize];
    if (!ask("Enter/name/word/text: To quit enter*", name))
        return start;
    // The first name is stored even when it is "*".
    rec* newFirst = newRec(name, nullptr);
    newFirst->link = newFirst;
    rec* last = newFirst;
    SHOW_STEP("a new ring begins with {newFirst}, linked to itself", newFirst, last);
    for (;;) {
        SHOW_WAIT("the next name, or * to end");
        std::size_t length = readName(name);
        if (length == 0) {
            release(newFirst, last);
            return start;
        }
        if (isEndMarker(name, length))
            break;
        last = linkAfter(last, name);
        SHOW_STEP("last is the new record, {last}", newFirst, last);
    }
    release(start, rear);
    rear = last;
    return newFirst;
}

rec* linklist::insert1(rec* start)
{
    SHOW_CALL(start);
    char name[nameSize];
    if (!ask("Enter node/name to be inserted", name))
        return start;
    if (start == nullptr)
        return ringOfOne(name);
    // Between rear and the old first record: rear stays, first moves.
    return linkAfter(rear, name);
}

rec* linklist::insert2(rec* start)
{
    SHOW_CALL(start);
    char name[nameSize];
    rec* previous = placeFor(start, "Enter node/name after which new node to be inserted", name);
    if (previous == nullptr)
        return start;
    rec* found = previous->link;
    rec* node = linkAfter(found, name);
    if (found == rear)
        rear = node;
    return start;
}

rec* linklist::insert3(rec* start)
{
    SHOW_CALL(start);
    char name[nameSize];
    rec* previous = placeFor(start, "Enter node/name before which new node to be inserted", name);
    if (previous == nullptr)
        return start;
    rec* node = linkAfter(previous, name);
    // Before the first record is after rear: the new record becomes first.
    return node->link == start ? node : start;
}

rec* linklist::insert4(rec* start)
{
    SHOW_CALL(start);
    char name[nameSize];
    if (!ask("Enter node/name to be inserted at the end of the list", name))
        return start;
    if (start == nullptr)
        return ringOfOne(name);
    // Between rear and the first record, as insert1, but here rear moves.
    rear = linkAfter(rear, name);
    return start;
}

rec* linklist::delet(rec* start)
{
    SHOW_CALL(start);
    char name[nameSize];
    if (!ask("Enter node/name to be deleted", name))
        return start;
    rec* previous = findBefore(start, name);
    if (previous == nullptr)
        return start;
    rec* node = previous->link;
    // The only record: the ring becomes empty.
    if (node == previous) {
        SHOW_STEP("{node} is the only record, and is freed", node);
        delete node;
        rear = nullptr;
        return nullptr;
    }
    previous->link = node->link;
    SHOW_STEP("{previous} links past {node}, which is freed", node, previous);
    if (node == rear)
        rear = previous;
    if (node == start)
        start = node->link;
    delete node;
    return start;
}

// The walk stops at the record rear links to: one full circuit.
rec* linklist::display(rec* start)
{
    SHOW_CALL(start);
    int count = 0;
    rec* node = start;
    if (node != nullptr) {
        do {
            SHOW_STEP("the walk is at {node}", node);
            console::out << '\n' << node->name;
            ++count;
            node = node->link;
        } while (node != rear->link);
    }
    console::out << "\nNumber of nodes = " << count;
    return node;
}
