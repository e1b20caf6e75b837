// One structure of a program's picture, and the picture's JSON text.  The
// form is documented at the top of web/drawing.js, which draws it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "pictureStep.h"

namespace picture {

class Part {
public:
    // A structure of any size costs the page the same: only this many
    // items are written out, the window, and the page says how many it
    // leaves out.  Fifty are drawn well within a frame, text and all.
    static constexpr int window = 50;

    // shape: "chain", "ring", "cells" or "table"; title: what it is.
    Part(std::string shape, std::string title);

    // The window starts at this index (0 unless told): the items before it
    // are not given, and the next item given stands there.  Items past the
    // window are only counted.  Set before the first item.
    void showFrom(int start);

    // The next item, at index count() - 1: a cell holding value, written
    // as the program writes it, or a cell that holds none; its id is its
    // index.  note is a line under it ("" for none).
    template <typename Value>
    void item(const Value& value, const std::string& note = "");
    void freeCell(const std::string& note = "");

    // The next item, a node at this address, which is its id.
    template <typename Value>
    void node(const Value& value, const void* address);

    // The structure holds this many items in all, past those given.
    void countTo(int total);
    int count() const;

    // A node the structure does not reach: the new one before a link does,
    // one taken out before it is freed.  Given after the structure's own
    // items; its index, from count() on, is returned.
    template <typename Value>
    int apart(const Value& value, const void* address);

    // An arrow from the item at index from to the one at index to, or to
    // null; kind "next" is drawn forward, "back" backward.
    void link(int from, int to, const char* kind = "next");
    void nullLink(int from, const char* kind = "next");

    // A pointer or index of the structure's own, at an item or at null;
    // label, where given, is how the page shows it.
    void marker(const std::string& name, int at, const std::string& label = "");
    void nullMarker(const std::string& name, const std::string& label = "");

    // A local variable named at a step, at an item or at null.
    void local(const std::string& name, int at);
    void nullLocal(const std::string& name);

    // What {name} in the step's text stands for, as the part found it
    // (the value at the node a pointer points at); a number the mark
    // names says itself.
    void say(const std::string& name, const std::string& text);
    // What the part says of this name, or null.
    const std::string* said(const std::string& name) const;

    // A line of text beside the drawing ("capacity", "10").
    void fact(const std::string& name, const std::string& value, const std::string& label = "");

    // A table's width; items then fill it row by row.
    void setColumns(int width);

    const std::string& named() const { return title; }

    // The part's JSON text, appended to text; about its length, to make
    // room for it.
    void appendJson(std::string& text) const;
    std::size_t textSize() const;

private:
    bool shown(int index) const;
    // value is "" with held false for a cell that holds none; the id is
    // the address, or the index where there is none.
    void addItem(const std::string& value, bool held, const void* address, const std::string& note);
    void addApart(int index, const std::string& value, const void* address);
    // No index: null.
    void addLink(int from, std::optional<int> to, const char* kind);
    void addMarker(const std::string& name, std::optional<int> at, bool isLocal, const std::string& label);

    std::string shape;
    std::string title;
    int first = 0;
    int items = 0;
    int columns = 0;
    int apartCount = 0;
    // Each a list of JSON objects, a comma between each two.
    std::string shownItems;
    std::string apartItems;
    std::string links;
    std::string markers;
    std::string facts;
    std::vector<std::pair<std::string, std::string>> sayings;
};

// A text as a JSON string.  Bytes that are not UTF-8 show as U+FFFD, as a
// terminal shows them.
void appendQuoted(std::string& json, const std::string& value);

// What a node holds: its data, or a record's name.
template <typename Node>
auto nodeValue(const Node& node) -> decltype((node.data))
{
    return node.data;
}

template <typename Node>
auto nodeValue(const Node& node) -> decltype((node.name))
{
    return node.name;
}

// Where a window over a structure of `total` items starts so that it holds
// the places in `at` (-1: at none), or as many as fit from the first.
int windowAround(const std::vector<int>& at, int total);

// Where the last step taken found its locals in a part (by its title), so
// that the picture at the next wait, which names none, stands its window
// there and shows what the answer changed.  Kept until a later step finds
// locals in that part: an answer that steps nowhere leaves the window
// where it was.
void notePlaces(const Part& part, const std::vector<int>& at);
std::vector<int> notedPlaces(const Part& part);

// The places a wait's window stands around: those noted, moved on past
// the steps passed since the last step taken (a walk's step moves its
// locals one node on, so the window stands as many nodes further, where
// the answer most likely changed the chain: the end of a long walk), and
// how far a walk must go to reach them.
struct WaitPlaces {
    std::vector<int> at;
    int passed = 0;
    int reach = 0;
};
WaitPlaces waitPlaces(const Part& part);

// A singly linked chain from its first node, as the list programs link
// theirs: each node's data, an arrow to the next, null after the last.
// With last given, a ring: the walk ends there, and its link is drawn
// wherever it leads.  The step's locals that point at nodes are its
// markers, and the window stands around them; nodes they reach that the
// chain does not are drawn apart.  With the count known (-1: not), the
// walk ends at the window's end or once every local is met, whichever is
// further, and a window past the deepest local met at most: a local not
// met by then (a new node not yet linked, most often) is drawn apart, as
// it could stand in no window drawn around the others.  So a step costs
// the walk to its locals and a window, however long the list.  At a wait
// or the end, the window stands where the last step's locals stood, and
// the walk goes as far as it.  Without the count a wait's walk runs to the
// end to count, and a step's as far as with it where the picture before
// it in the same run counted (see CarriedCount).  Returns the index of
// last: in the ring, or drawn apart, or -1.
template <typename Node>
int addChain(Part& part, const Moment& now, const Node* first, int known = -1, const Node* last = nullptr);

// The step's locals of type const Node*, each at its node's index in
// `at` (-1: not in the structure), drawn as markers; the nodes they reach
// that the structure does not, drawn apart, each with its link.  Given
// once the structure's items are, first its first node.  Returns the
// nodes drawn apart, in order: their indexes are the count's and on.
template <typename Node>
std::vector<const Node*> addLocals(Part& part, const std::vector<Local<const Node*>>& locals, std::vector<int> at,
                                   const Node* first);

// An array's cells in order: the first `used` hold values, the others
// none.  Under each cell stands its index, as the code names the cell.
// A large array draws its used cells and a short run of free ones, and
// counts the rest; the window of cells drawn stands around the indexes in
// `around` (a step's locals, a marker; -1 for none).
template <typename Value, std::size_t Capacity>
Part arrayCells(const std::string& title, const Value (&array)[Capacity], int used, const std::vector<int>& around = {})
{
    // Enough free cells to show that there is room, and where the next goes.
    constexpr int freeRun = 5;
    const int capacity = static_cast<int>(Capacity);
    const int drawn = capacity - used > 2 * freeRun ? used + freeRun : capacity;
    const int windowStart = windowAround(around, drawn);
    Part part("cells", title);
    part.showFrom(windowStart);
    for (int k = windowStart; k < drawn && k < windowStart + Part::window; ++k) {
        std::string note = std::to_string(k);
        if (k < used)
            part.item(array[k], note);
        else
            part.freeCell(note);
    }
    part.countTo(capacity);
    return part;
}

// The whole picture of a program at this moment: its name; at a step the
// step's words, with what its parts say of each {name}; at a step or a
// wait the file and line of its statement, and the calls running,
// outermost first; at a wait what it waits for; and its parts in order.
// The parts are read where they stand, not copied: each holds the text of
// all it shows.
std::string descriptionOf(const Moment& now, const std::string& program, std::initializer_list<const Part*> parts);

template <typename... Parts>
std::string description(const Moment& now, const std::string& program, const Parts&... parts)
{
    return descriptionOf(now, program, {&parts...});
}

template <typename Value>
void Part::item(const Value& value, const std::string& note)
{
    if (shown(items))
        addItem(printed(value), true, nullptr, note);
    else
        ++items;
}

template <typename Value>
void Part::node(const Value& value, const void* address)
{
    if (shown(items))
        addItem(printed(value), true, address, "");
    else
        ++items;
}

template <typename Value>
int Part::apart(const Value& value, const void* address)
{
    int index = items + apartCount++;
    addApart(index, printed(value), address);
    return index;
}

// Where a ring's walk ends: at last, or where it comes round to the first
// again (last taken out, in the middle of a step).
template <typename Node>
bool endsRing(const Node* node, const Node* first, const Node* last)
{
    return node == last || (last != nullptr && node->link == first);
}

// What the last picture of a chain that keeps no count found, carried to
// the next picture of the same run (pictureRun): a node a window past
// the deepest local it met, and how many nodes the chain holds from that
// one on.  Between two pictures of a run the program changes the chain
// at the locals their marks name and at its ends, all before that node,
// so what follows it stands as it was: where the next step's walk meets
// it past every local, the count is known there.
template <typename Node>
struct CarriedCount {
    static inline const Node* node = nullptr;
    static inline const Node* last = nullptr;
    static inline int fromNode = 0;
    // Where last stands from that node on (-1: not past it); the chain's
    // tail, the one node in it that leads to null, in a chain no ring.
    static inline int lastFromNode = -1;
    static inline const Node* tail = nullptr;
    static inline unsigned long run = 0;
};

// What a walk of a chain found: each local's index (-1: not met), the
// length walked, whether that is the whole chain, and last's index;
// where it met the carried node (-1: not), and the node a window past
// the deepest local met, with its index, to carry on.
// The last two windows' nodes walked are kept, so that a window standing
// among them is not walked to again from the first.
template <typename Node>
struct ChainWalk {
    static constexpr int kept = 2 * Part::window;

    std::vector<int> at;
    int length = 0;
    bool whole = false;
    int lastAt = -1;
    int carriedAt = -1;
    const Node* reached = nullptr;
    int reachedAt = -1;
    const Node* tail = nullptr;
    std::array<const Node*, kept> recent{};

    // The node at this index where it is among the recent ones, else null.
    const Node* recentAt(int index) const
    {
        bool isKept = index < length && index >= length - kept && index >= 0;
        return isKept ? recent[static_cast<std::size_t>(index % kept)] : nullptr;
    }
};

// The step's locals as a walk meets them: each one's index (-1: not
// met), whether it is settled, how many are, and the deepest met.
template <typename Node>
struct LocalsMet {
    explicit LocalsMet(const std::vector<Local<const Node*>>& locals)
        : locals(locals), at(locals.size(), -1), settled(locals.size(), false)
    {
        for (std::size_t k = 0; k < locals.size(); ++k)
            if (locals[k].value == nullptr)
                settle(k);
    }

    void settle(std::size_t k)
    {
        settled[k] = true;
        ++found;
    }

    // The node at this index of the walk; last given, the chain is a ring.
    void meet(const Node* node, int index, const Node* last)
    {
        for (std::size_t k = 0; k < locals.size(); ++k) {
            if (settled[k])
                continue;
            if (locals[k].value == node) {
                at[k] = index;
                deepest = index;
                settle(k);
            } else if (last == nullptr && locals[k].value->link == node) {
                settle(k);
            }
        }
    }

    bool all() const { return found == locals.size(); }

    // Whether every local not settled leads to null and is not tail, in a
    // chain that is no ring.
    bool restLeadToNull(const Node* last, const Node* tail) const
    {
        for (std::size_t k = 0; k < locals.size(); ++k) {
            if (settled[k])
                continue;
            if (last != nullptr || tail == nullptr || locals[k].value->link != nullptr || locals[k].value == tail)
                return false;
        }
        return true;
    }

    const std::vector<Local<const Node*>>& locals;
    std::vector<int> at;
    std::vector<bool> settled;
    std::size_t found = 0;
    int deepest = -1;
};

// With counted, the walk may stop once every local is settled and a
// window walked, or a window past the deepest local met: the chain's
// length is known without it.  A local is settled where it is met, at
// once where it is null, and, in a chain that is no ring, where its link
// leads to a node walked before it is met: as each node has one node
// before it at most, it stands outside the chain.  With carried (a node
// whose count onward is known), the walk may stop as with the count once
// every local is settled and carried is met past the deepest; what
// follows carried is then as it was, tail its end, so that a local that
// leads to null and is not tail stands outside the chain as well.
template <typename Node>
bool walkMayStop(const ChainWalk<Node>& walk, const LocalsMet<Node>& met, bool counted, int reach, const Node* last,
                 const Node* tail)
{
    if (counted)
        return (met.all() && walk.length >= std::max(reach, Part::window)) ||
               (met.deepest >= 0 && walk.length > met.deepest + Part::window);
    return walk.carriedAt > met.deepest && walk.length >= std::max(Part::window, met.deepest + 1 + Part::window) &&
           met.restLeadToNull(last, tail);
}

template <typename Node>
ChainWalk<Node> walkChain(const Node* first, const Node* last, const std::vector<Local<const Node*>>& locals,
                          bool counted, int reach, const Node* carried = nullptr, const Node* tail = nullptr)
{
    ChainWalk<Node> walk;
    LocalsMet<Node> met(locals);
    const Node* node = first;
    for (; node != nullptr; node = node->link) {
        if (node == last)
            walk.lastAt = walk.length;
        if (node == carried)
            walk.carriedAt = walk.length;
        met.meet(node, walk.length, last);
        walk.recent[static_cast<std::size_t>(walk.length % ChainWalk<Node>::kept)] = node;
        ++walk.length;
        if (walk.length == std::max(Part::window, met.deepest + 1 + Part::window)) {
            walk.reached = node;
            walk.reachedAt = walk.length - 1;
        }
        if (endsRing(node, first, last) || walkMayStop(walk, met, counted, reach, last, tail))
            break;
    }
    walk.at = met.at;
    walk.whole = node == nullptr || node->link == nullptr || endsRing(node, first, last);
    if (walk.whole && last == nullptr && walk.length > 0)
        walk.tail = walk.recentAt(walk.length - 1);
    return walk;
}

// The chain's items from start, a window of them, with their links.
// Returns the index of a ring's last node whose link leads neither to the
// first nor to null, or -1.
template <typename Node>
int addWindow(Part& part, const Node* first, const Node* last, int start, const ChainWalk<Node>& walk)
{
    part.showFrom(start);
    const Node* node = walk.recentAt(start);
    int index = start;
    if (node == nullptr)
        for (node = first, index = 0; node != nullptr && index < start; ++index)
            node = node->link;
    for (int end = start + Part::window; node != nullptr && index < end; node = node->link, ++index) {
        part.node(nodeValue(*node), node);
        if (endsRing(node, first, last)) {
            if (node->link == first)
                part.link(index, 0);
            else if (node->link == nullptr)
                part.nullLink(index);
            else
                return index;
            return -1;
        }
        if (node->link != nullptr)
            part.link(index, index + 1);
        else
            part.nullLink(index);
    }
    return -1;
}

// A chain that keeps no count: its length from what the picture before
// in the same run carried, where the walk stopped short of the end, and
// what this walk carries on to the next.  Returns the length.
template <typename Node>
int carryCount(ChainWalk<Node>& walk, const Node* last, int total)
{
    using Carried = CarriedCount<Node>;
    if (!walk.whole) {
        total = walk.carriedAt + Carried::fromNode;
        if (walk.lastAt < 0 && Carried::lastFromNode >= 0)
            walk.lastAt = walk.carriedAt + Carried::lastFromNode;
    }
    const bool lastPast = walk.reachedAt >= 0 && walk.lastAt >= walk.reachedAt;
    Carried::lastFromNode = lastPast ? walk.lastAt - walk.reachedAt : -1;
    if (walk.whole)
        Carried::tail = walk.tail;
    Carried::node = walk.reached;
    Carried::last = last;
    Carried::fromNode = total - walk.reachedAt;
    Carried::run = pictureRun();
    return total;
}

template <typename Node>
int addChain(Part& part, const Moment& now, const Node* first, int known, const Node* last)
{
    const std::vector<Local<const Node*>> locals = now.locals<const Node*>();
    const bool atStep = now.kind == Moment::Kind::step;
    WaitPlaces around = atStep ? WaitPlaces{} : waitPlaces(part);
    using Carried = CarriedCount<Node>;
    const bool carries = known < 0 && atStep && Carried::run == pictureRun() && Carried::last == last;
    ChainWalk<Node> walk = walkChain(first, last, locals, known >= 0, around.reach, carries ? Carried::node : nullptr,
                                     carries ? Carried::tail : nullptr);
    // Walked to the end, the chain's own length stands, whatever a count
    // held in the middle of a step says.
    int total = known >= 0 && !walk.whole ? known : walk.length;
    if (known < 0)
        total = carryCount(walk, last, total);
    if (atStep)
        notePlaces(part, walk.at);
    // A place past the end of a chain that has shrunk since stands at its end.
    for (int& place : around.at)
        if (place >= total)
            place = total - 1;
    if (around.passed > 0)
        notePlaces(part, around.at);
    around.at.insert(around.at.end(), walk.at.begin(), walk.at.end());
    int closingFrom = addWindow(part, first, last, windowAround(around.at, total), walk);
    part.countTo(total);
    std::vector<const Node*> apart = addLocals(part, locals, walk.at, first);
    // A ring's last link may lead to a node drawn apart.
    for (std::size_t k = 0; k < apart.size(); ++k) {
        int here = part.count() + static_cast<int>(k);
        if (closingFrom >= 0 && last != nullptr && apart[k] == last->link)
            part.link(closingFrom, here);
        if (apart[k] == last && walk.lastAt < 0)
            walk.lastAt = here;
    }
    return walk.lastAt;
}

// Draws a step's node locals: each at its node, or at nodes drawn apart
// with what they reach.
template <typename Node>
class LocalNodes {
public:
    LocalNodes(Part& part, const std::vector<Local<const Node*>>& locals, std::vector<int> at, const Node* first)
        : part(part), locals(locals), at(std::move(at)), first(first), total(part.count())
    {
    }

    std::vector<const Node*> draw()
    {
        for (std::size_t k = 0; k < locals.size(); ++k) {
            const Node* target = locals[k].value;
            if (target == nullptr) {
                part.nullLocal(locals[k].name);
                part.say(locals[k].name, "null");
                continue;
            }
            part.say(locals[k].name, printed(nodeValue(*target)));
            if (at[k] < 0)
                at[k] = placeOf(target);
            if (at[k] < 0)
                at[k] = drawApart(target);
            part.local(locals[k].name, at[k]);
        }
        return apart;
    }

private:
    // The index of a node, where it is known: the first, one drawn apart,
    // a local's, or the one after a local's; -1 where it is not.
    int placeOf(const Node* node) const
    {
        if (node == first && first != nullptr)
            return 0;
        for (std::size_t k = 0; k < apart.size(); ++k)
            if (apart[k] == node)
                return total + static_cast<int>(k);
        for (std::size_t j = 0; j < locals.size(); ++j) {
            if (at[j] < 0 || at[j] >= total)
                continue;
            if (locals[j].value == node)
                return at[j];
            if (locals[j].value->link == node && at[j] + 1 < total)
                return at[j] + 1;
        }
        return -1;
    }

    // The target and what it reaches that the structure does not, up to a
    // window, each with its link; the target's index.
    int drawApart(const Node* target)
    {
        std::size_t from = apart.size();
        for (const Node* node = target; node != nullptr && placeOf(node) < 0 && apart.size() < Part::window;
             node = node->link) {
            part.apart(nodeValue(*node), node);
            apart.push_back(node);
        }
        for (std::size_t a = from; a < apart.size(); ++a) {
            int here = total + static_cast<int>(a);
            const Node* next = apart[a]->link;
            if (next == nullptr)
                part.nullLink(here);
            else if (placeOf(next) >= 0)
                part.link(here, placeOf(next));
        }
        return total + static_cast<int>(from);
    }

    Part& part;
    const std::vector<Local<const Node*>>& locals;
    std::vector<int> at;
    const Node* first;
    // Items drawn apart are indexed from the count on.
    int total;
    std::vector<const Node*> apart;
};

template <typename Node>
std::vector<const Node*> addLocals(Part& part, const std::vector<Local<const Node*>>& locals, std::vector<int> at,
                                   const Node* first)
{
    return LocalNodes<Node>(part, locals, std::move(at), first).draw();
}

}  // namespace picture
