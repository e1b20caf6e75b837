/*
 * Turns structures into JSON text for a picture. A Part keeps no item objects: items, links,
 * markers and facts are written out as JSON when they are given, each kind gathered in its own
 * comma-joined string, and json() puts brackets around those strings. The running count and the
 * start of the window are shared by the item and link calls, so the order of calls matters: the
 * window is set first, then items come in index order. description() joins the finished parts
 * under the program's name.
 */
#include "picturePart.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

namespace picture {
namespace {

// json goes in unescaped, so it must already be JSON: a quoted string, a number, true or null.
std::string member(const char* name, const std::string& json)
{
    return quoted(name) + ":" + json;
}

// The members between open and close, a comma between each two.
std::string enclosed(const std::vector<std::string>& members, char open, char close)
{
    std::string text(1, open);
    for (std::size_t k = 0; k < members.size(); ++k)
        text += (k == 0 ? "" : ",") + members[k];
    return text + close;
}

std::string object(const std::vector<std::string>& members)
{
    return enclosed(members, '{', '}');
}

void appendNumber(std::string& text, int number)
{
    // Room for the longest 32-bit int, the 11 characters of -2147483648. to_chars writes no null
    // byte, so the end is taken from result.ptr.
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, result.ptr);
}

void appendAddress(std::string& text, const void* address)
{
    // Two hex digits for each byte of a pointer, so the conversion cannot run out of room.
    char digits[2 * sizeof address];
    auto result = std::to_chars(digits, digits + sizeof digits, reinterpret_cast<std::uintptr_t>(address), 16);
    text += "0x";
    text.append(digits, result.ptr);
}

// A list's next element, after a comma where it has one.
void listed(std::string& list, const std::string& element)
{
    if (!element.empty() && !list.empty())
        list += ',';
    list += element;
}

// The length of the UTF-8 sequence that starts at text[at], or 0 when the
// bytes there are not one (an overlong form, a surrogate, past U+10FFFF).
std::size_t sequenceLength(const std::string& text, std::size_t at)
{
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(at);
    std::size_t length = 0;
    // These bounds apply to the second byte only; later bytes may be anything from 0x80 to 0xBF.
    // After 0xE0, for example, a second byte of 0x80 is refused, because the lowest allowed there
    // is 0xA0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end of a text cut off inside
    // a sequence.
    if (at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        unsigned char next = byte(at + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

}  // namespace

Part::Part(std::string shape, std::string title) : shape(std::move(shape)), title(std::move(title)) {}

// Counts the items before start as present without writing them: after showFrom(30) the next item
// has index 30 and indexes 30 to 79 are drawn. It overwrites the count, so it belongs before the
// first item.
void Part::showFrom(int start)
{
    first = start;
    items = start;
}

int Part::shownFrom() const
{
    return first;
}

bool Part::shown(int index) const
{
    return index >= first && index < first + window;
}

void Part::freeCell(const std::string& note)
{
    if (shown(items))
        addItem("", false, nullptr, note);
    else
        ++items;
}

// Written straight into the list: a picture is taken at every wait and
// every step, and most of its text is items.
void Part::addItem(const std::string& value, bool held, const void* address, const std::string& note)
{
    // There is no window check here; freeCell makes it before calling.
    std::string& text = shownItems;
    text += text.empty() ? "{\"index\":" : ",{\"index\":";
    appendNumber(text, items);
    text += ",\"id\":\"";
    // The id is the address where there is one, otherwise the index.
    if (address != nullptr)
        appendAddress(text, address);
    else
        appendNumber(text, items);
    text += "\",\"value\":";
    // held tells a cell without a value, written as null, from one whose value is an empty text,
    // written as "".
    if (held)
        appendQuoted(text, value);
    else
        text += "null";
    if (!note.empty()) {
        text += ",\"note\":";
        appendQuoted(text, note);
    }
    text += '}';
    ++items;
}

// Raises the count without writing items, and never lowers it: with 80 counted, a total of 200
// gives 200 and a total of 60 leaves 80.
void Part::countTo(int total)
{
    if (total > items)
        items = total;
}

int Part::count() const
{
    return items;
}

// Arrows leave only from items drawn; one may point past the window.
void Part::link(int from, int to, const char* kind)
{
    // The test uses the count at the time of the call, and an index not yet counted passes too.
    // With the window at 0 and 80 items counted, links from 10 and from 80 are kept, one from 60
    // is dropped.
    if (shown(from) || from >= items)
        addLink(from, std::to_string(to), kind);
}

void Part::nullLink(int from, const char* kind)
{
    if (shown(from) || from >= items)
        addLink(from, "null", kind);
}

// to and kind are written unescaped: to is a number or null, and kind must hold no quote or
// backslash.
void Part::addLink(int from, const std::string& to, const char* kind)
{
    links += links.empty() ? "{\"from\":" : ",{\"from\":";
    appendNumber(links, from);
    links += ",\"to\":";
    links += to;
    links += ",\"kind\":\"";
    links += kind;
    links += "\"}";
}

void Part::marker(const std::string& name, int at, const std::string& label)
{
    addMarker(name, std::to_string(at), false, label);
}

void Part::nullMarker(const std::string& name, const std::string& label)
{
    addMarker(name, "null", false, label);
}

void Part::local(const std::string& name, int at)
{
    addMarker(name, std::to_string(at), true, "");
}

void Part::nullLocal(const std::string& name)
{
    addMarker(name, "null", true, "");
}

void Part::addMarker(const std::string& name, const std::string& at, bool isLocal, const std::string& label)
{
    std::vector<std::string> members{member("name", quoted(name)), member("at", at)};
    if (isLocal)
        members.push_back(member("local", "true"));
    if (!label.empty())
        members.push_back(member("label", quoted(label)));
    listed(markers, object(members));
}

void Part::fact(const std::string& name, const std::string& value, const std::string& label)
{
    std::vector<std::string> members{member("name", quoted(name)), member("value", quoted(value))};
    if (!label.empty())
        members.push_back(member("label", quoted(label)));
    listed(facts, object(members));
}

void Part::setColumns(int width)
{
    columns = width;
}

std::string Part::json() const
{
    std::string text = "{\"shape\":";
    appendQuoted(text, shape);
    text += ",\"title\":";
    appendQuoted(text, title);
    text += ",\"count\":";
    appendNumber(text, items);
    if (columns > 0) {
        text += ",\"columns\":";
        appendNumber(text, columns);
    }
    // The 64 covers the fixed text still to come, 48 characters at most, so the appends below need
    // no further allocation.
    text.reserve(text.size() + shownItems.size() + apartItems.size() + links.size() + markers.size() + facts.size() + 64);
    text += ",\"items\":[";
    text += shownItems;
    if (!shownItems.empty() && !apartItems.empty())
        text += ',';
    text += apartItems;
    text += "],\"links\":[";
    text += links;
    text += "],\"markers\":[";
    text += markers;
    text += "],\"facts\":[";
    text += facts;
    text += "]}";
    return text;
}

// Picks the index a window should start at to show the marked places; negative entries are
// skipped, and with none left it starts at 0. Marks 100 and 109 of 200 span 10, leaving 40 spare,
// so the start is 100 - 20 = 80. With a total of 120 it is held to 70, so that the window ends at
// the last item.
int windowAround(const std::vector<int>& at, int total)
{
    int low = -1;
    int high = -1;
    for (int index : at) {
        if (index < 0)
            continue;
        low = low < 0 ? index : std::min(low, index);
        high = std::max(high, index);
    }
    if (low < 0)
        return 0;
    // Marks that fill the window or spread wider leave nothing to centre; those beyond the window
    // stay outside it.
    if (high - low + 1 >= Part::window)
        return low;
    // The marked places in the middle, as far as the structure allows.
    int start = low - (Part::window - (high - low + 1)) / 2;
    // The outer max comes last because total - window is negative for a structure smaller than the
    // window.
    return std::max(0, std::min(start, total - Part::window));
}

std::string description(const std::string& program, const std::vector<Part>& parts)
{
    std::string text = "{\"program\":";
    appendQuoted(text, program);
    std::string said = stepText();
    if (!said.empty()) {
        text += ",\"step\":";
        appendQuoted(text, said);
    }
    text += ",\"parts\":[";
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0)
            text += ',';
        text += parts[k].json();
    }
    text += "]}";
    return text;
}

// Spelled just as addItem spells an id, so the text for an address equals the id of the item
// there.
std::string addressText(const void* address)
{
    std::string text;
    appendAddress(text, address);
    return text;
}

std::string quoted(const std::string& text)
{
    std::string json;
    appendQuoted(json, text);
    return json;
}

void appendQuoted(std::string& json, const std::string& value)
{
    // Most texts are plain: printable ASCII with nothing to escape.
    bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\';
    });
    if (plain) {
        json += '"';
        json += value;
        json += '"';
        return;
    }
    static const char hex[] = "0123456789abcdef";
    json += '"';
    for (std::size_t at = 0; at < value.size();) {
        auto byte = static_cast<unsigned char>(value[at]);
        if (byte == '"' || byte == '\\') {
            json += '\\';
            json += static_cast<char>(byte);
            ++at;
        } else if (byte < 0x20 || byte == 0x7F) {
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 0xF];
            ++at;
        } else if (byte < 0x80) {
            json += static_cast<char>(byte);
            ++at;
        } else if (std::size_t length = sequenceLength(value, at)) {
            json.append(value, at, length);
            at += length;
        } else {
            // Only one byte is skipped, so reading resumes at the very next one: 0xE2 followed by
            // "(" gives the replacement and then "(".
            json += "\\ufffd";
            ++at;
        }
    }
    json += '"';
}

}  // namespace picture
