// One structure of a program's picture, and the picture's JSON text.  The
// form is documented at the top of web/picture.js, which draws it.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace picture {

class Part {
public:
    // A structure of any size costs the page the same: past this many
    // items only the count grows, and the page says how many it leaves out.
    // Fifty are drawn well within a frame, text and all.
    static constexpr int window = 50;

    // shape: "chain", "ring", "cells" or "table"; title: what it is.
    Part(std::string shape, std::string title);

    // The next item, at index count() - 1: a node or a cell holding value,
    // written as the program writes it, or a cell that holds none.  note is
    // a line under it ("" for none).  Past the window only the count grows,
    // and no value is written out.
    template <typename Value>
    void item(const Value& value, const std::string& note = "");
    void freeCell(const std::string& note = "");
    int count() const;

    // An arrow from the item at index from to the one at index to, or to
    // null; kind "next" is drawn forward, "back" backward.
    void link(int from, int to, const char* kind = "next");
    void nullLink(int from, const char* kind = "next");

    // A named pointer or index, at an item or at null.
    void marker(const std::string& name, int at);
    void nullMarker(const std::string& name);

    // A line of text beside the drawing ("capacity", "10").
    void fact(const std::string& name, const std::string& value);

    // A table's width; items then fill it row by row.
    void setColumns(int width);

    std::string json() const;

private:
    // The value, the target and the place as JSON: a number, a string, null.
    void addItem(const std::string& value, const std::string& note);
    void addLink(int from, const std::string& to, const char* kind);
    void addMarker(const std::string& name, const std::string& at);

    std::string shape;
    std::string title;
    int items = 0;
    int columns = 0;
    std::vector<std::string> shownItems;
    std::vector<std::string> links;
    std::vector<std::string> markers;
    std::vector<std::string> facts;
};

// A singly linked chain from its first node, as the three list programs
// link theirs: each node's data, an arrow to the next, null after the last.
template <typename Node>
void addChain(Part& part, const Node* first)
{
    int index = 0;
    for (const Node* node = first; node != nullptr; node = node->link, ++index) {
        part.item(node->data);
        if (node->link != nullptr)
            part.link(index, index + 1);
        else
            part.nullLink(index);
    }
}

// An array's cells in order: the first `used` hold values, the others
// none.  numbered puts each cell's position, counted from 1, under it.
template <typename Value, std::size_t Capacity>
Part arrayCells(const std::string& title, const Value (&array)[Capacity], int used, bool numbered)
{
    Part part("cells", title);
    for (std::size_t k = 0; k < Capacity; ++k) {
        std::string note = numbered ? std::to_string(k + 1) : "";
        if (static_cast<int>(k) < used)
            part.item(array[k], note);
        else
            part.freeCell(note);
    }
    return part;
}

// The whole picture of a program: its name and its parts in order.
std::string description(const std::string& program, const std::vector<Part>& parts);

// A text as a JSON string.  Bytes that are not UTF-8 show as U+FFFD, as a
// terminal shows them.
std::string quoted(const std::string& text);

// A value as the program's own output stream writes it.
template <typename Value>
std::string printed(const Value& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

template <typename Value>
void Part::item(const Value& value, const std::string& note)
{
    if (items < window)
        addItem(quoted(printed(value)), note);
    else
        ++items;
}

}  // namespace picture
