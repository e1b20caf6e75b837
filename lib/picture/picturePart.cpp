/*
 * Writes one moment of a running program as JSON text. A Part turns items, links, markers and
 * facts into text as they are given, each kind in a string of its own, and appendJson joins these
 * strings. descriptionOf then joins the parts with the program's name, the mark's words and the
 * running calls. The order of calls matters, since items, links and nodes drawn apart are all
 * numbered by the running count. Between pictures only the noted places remain, kept by part
 * title: notePlaces sets them and waitPlaces moves them on for the next wait.
 */
#include "picturePart.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

#include "hexDigits.h"

namespace picture {
namespace {

// Text appended to a string in short pieces through a buffer on the
// stack, so that an item's many pieces cost the string one append: a
// picture is taken at every wait and every step, and most of its text is
// items.
class Appender {
public:
    explicit Appender(std::string& text) : text(text) {}
    // Pieces reach the string only at a flush, so nothing else may append to it while an Appender
    // on it lives, or the order breaks.
    ~Appender() { flush(); }
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;

    void put(const char* from, std::size_t size)
    {
        // Flushed before a long piece is appended directly, so that the pieces stay in order: with
        // 250 bytes held, a piece of 10 empties the buffer first, and one of 300 does so too and
        // then goes straight to the string.
        if (used + size > sizeof buffer)
            flush();
        if (size > sizeof buffer) {
            text.append(from, size);
            return;
        }
        std::memcpy(buffer + used, from, size);
        used += size;
    }
    void put(const std::string& piece) { put(piece.data(), piece.size()); }
    void put(char c) { put(&c, 1); }
    // A literal's length is known here, so that its copy is a few moves.
    template <std::size_t Size>
    void put(const char (&literal)[Size])
    {
        put(literal, Size - 1);
    }

    void number(int value)
    {
        char digits[16];
        auto result = std::to_chars(digits, digits + sizeof digits, value);
        put(digits, static_cast<std::size_t>(result.ptr - digits));
    }

    // 0x and hex digits, as the program's output stream writes an address.
    void address(const void* at)
    {
        // Two digits for each byte of a pointer after the 0x, the longest an address can be;
        // leading zeros are not written.
        char digits[2 + 2 * sizeof at] = {'0', 'x'};
        auto result = std::to_chars(digits + 2, digits + sizeof digits, reinterpret_cast<std::uintptr_t>(at), 16);
        put(digits, static_cast<std::size_t>(result.ptr - digits));
    }

    void quoted(const std::string& value);

    // A number, or null where there is none.
    void index(std::optional<int> at)
    {
        if (at)
            number(*at);
        else
            put("null");
    }

private:
    void flush()
    {
        text.append(buffer, used);
        used = 0;
    }

    std::string& text;
    char buffer[256]{};
    std::size_t used = 0;
};

// The length of the UTF-8 sequence that starts at text[at], or 0 when the
// bytes there are not one (an overlong form, a surrogate, past U+10FFFF).
std::size_t sequenceLength(const std::string& text, std::size_t at)
{
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(at);
    std::size_t length = 0;
    // Bounds of the second byte alone, later ones being 0x80 to 0xBF. Narrowed, they refuse E0 80
    // (overlong), ED A0 (a surrogate) and F4 90 (past U+10FFFF).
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
    if (at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        unsigned char next = byte(at + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

// Most texts are plain: printable ASCII with nothing to escape.
void Appender::quoted(const std::string& value)
{
    bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\';
    });
    put('"');
    if (plain) {
        put(value);
        put('"');
        return;
    }
    for (std::size_t at = 0; at < value.size();) {
        auto byte = static_cast<unsigned char>(value[at]);
        if (byte == '"' || byte == '\\') {
            put('\\');
            put(static_cast<char>(byte));
            ++at;
        } else if (byte < 0x20 || byte == 0x7F) {
            const char escaped[] = {'\\', 'u', '0', '0', console::hexDigits[byte >> 4], console::hexDigits[byte & 0xF]};
            put(escaped, sizeof escaped);
            ++at;
        } else if (byte < 0x80) {
            put(static_cast<char>(byte));
            ++at;
        } else if (std::size_t length = sequenceLength(value, at)) {
            put(value.data() + at, length);
            at += length;
        } else {
            put("\\ufffd");
            // Just one byte is passed over, so that the next is judged afresh: E2 82 followed by
            // the letter a becomes two U+FFFD and then the letter.
            ++at;
        }
    }
    put('"');
}

}  // namespace

Part::Part(std::string shape, std::string title) : shape(std::move(shape)), title(std::move(title)) {}

void Part::showFrom(int start)
{
    // The count starts there too, as the next item takes its index from it: with a start of 30,
    // the window is 30 to 79 and the first item given has index 30.
    first = start;
    items = start;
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

void Part::addItem(const std::string& value, bool held, const void* address, const std::string& note)
{
    // Room for a window of items, so that the list is not moved as it grows.
    if (shownItems.empty())
        shownItems.reserve(static_cast<std::size_t>(window) * 64);
    Appender text(shownItems);
    if (!shownItems.empty())
        text.put(',');
    text.put("{\"index\":");
    text.number(items);
    text.put(",\"id\":\"");
    if (address != nullptr)
        text.address(address);
    else
        text.number(items);
    text.put("\",\"value\":");
    if (held)
        text.quoted(value);
    else
        text.put("null");
    if (!note.empty()) {
        text.put(",\"note\":");
        text.quoted(note);
    }
    text.put('}');
    ++items;
}

// Goes to a list of its own, with no window test and no change to the count, so a node drawn apart
// is written even when the count lies far past the window.
void Part::addApart(int index, const std::string& value, const void* address)
{
    Appender text(apartItems);
    if (!apartItems.empty())
        text.put(',');
    text.put("{\"index\":");
    text.number(index);
    text.put(",\"id\":\"");
    text.address(address);
    text.put("\",\"value\":");
    text.quoted(value);
    text.put(",\"apart\":true}");
}

// Can only raise the count. It belongs before apart, which numbers its nodes from the count: 50
// items given and a total of 1000 put the first node apart at 1000.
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
    // An index from the count on is a node drawn apart: with the window at 0 and a count of 200,
    // links from 10 and 200 are written and one from 120 is dropped.
    if (shown(from) || from >= items)
        addLink(from, to, kind);
}

void Part::nullLink(int from, const char* kind)
{
    if (shown(from) || from >= items)
        addLink(from, std::nullopt, kind);
}

// kind is written between the quotes as it stands, unlike names and values, so it must hold
// nothing that JSON escapes.
void Part::addLink(int from, std::optional<int> to, const char* kind)
{
    if (links.empty())
        links.reserve(static_cast<std::size_t>(window) * 40);
    Appender text(links);
    if (!links.empty())
        text.put(',');
    text.put("{\"from\":");
    text.number(from);
    text.put(",\"to\":");
    text.index(to);
    text.put(",\"kind\":\"");
    text.put(kind, std::strlen(kind));
    text.put("\"}");
}

void Part::marker(const std::string& name, int at, const std::string& label)
{
    addMarker(name, at, false, label);
}

void Part::nullMarker(const std::string& name, const std::string& label)
{
    addMarker(name, std::nullopt, false, label);
}

void Part::local(const std::string& name, int at)
{
    addMarker(name, at, true, "");
}

void Part::nullLocal(const std::string& name)
{
    addMarker(name, std::nullopt, true, "");
}

// Written whether or not the place is in the window, unlike a link. No place becomes null, and the
// local and label keys appear only where they apply.
void Part::addMarker(const std::string& name, std::optional<int> at, bool isLocal, const std::string& label)
{
    Appender text(markers);
    if (!markers.empty())
        text.put(',');
    text.put("{\"name\":");
    text.quoted(name);
    text.put(",\"at\":");
    text.index(at);
    if (isLocal)
        text.put(",\"local\":true");
    if (!label.empty()) {
        text.put(",\"label\":");
        text.quoted(label);
    }
    text.put('}');
}

void Part::fact(const std::string& name, const std::string& value, const std::string& label)
{
    Appender text(facts);
    if (!facts.empty())
        text.put(',');
    text.put("{\"name\":");
    text.quoted(name);
    text.put(",\"value\":");
    text.quoted(value);
    if (!label.empty()) {
        text.put(",\"label\":");
        text.quoted(label);
    }
    text.put('}');
}

void Part::say(const std::string& name, const std::string& text)
{
    sayings.emplace_back(name, text);
}

// Runs through the sayings without stopping, so that the last one under a name counts. The pointer
// leads into the list and can be relied on only until the next say.
const std::string* Part::said(const std::string& name) const
{
    const std::string* found = nullptr;
    for (const auto& [each, text] : sayings)
        if (each == name)
            found = &text;
    return found;
}

void Part::setColumns(int width)
{
    columns = width;
}

void Part::appendJson(std::string& text) const
{
    {
        // The block ends the Appender, and so writes its buffer out, before the lists are appended
        // straight to text; otherwise the head would land after them.
        Appender head(text);
        head.put("{\"shape\":");
        head.quoted(shape);
        head.put(",\"title\":");
        head.quoted(title);
        head.put(",\"count\":");
        head.number(items);
        if (columns > 0) {
            head.put(",\"columns\":");
            head.number(columns);
        }
        head.put(",\"items\":[");
    }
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
}

std::size_t Part::textSize() const
{
    return shape.size() + title.size() + shownItems.size() + apartItems.size() + links.size() + markers.size() +
           facts.size() + 96;
}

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
    if (high - low + 1 >= Part::window)
        return low;
    // The marked places in the middle, as far as the structure allows.
    int start = low - (Part::window - (high - low + 1)) / 2;
    // Places 60 and 70 span 11, so start is 60 - 39 / 2 = 41 and the window 41 to 90; with a total
    // of 80 it moves back to 30. A total below the window gives a negative bound, raised to 0.
    return std::max(0, std::min(start, total - Part::window));
}

namespace {

// Never destroyed: a program that ends with std::exit has its last
// picture taken after the statics are gone.
std::vector<std::pair<std::string, std::vector<int>>>& noted()
{
    static auto* places = new std::vector<std::pair<std::string, std::vector<int>>>;
    return *places;
}

}  // namespace

void notePlaces(const Part& part, const std::vector<int>& at)
{
    // With no place found the earlier note stands, so a step whose locals are all null or unmet
    // does not lose it.
    if (std::none_of(at.begin(), at.end(), [](int index) { return index >= 0; }))
        return;
    for (auto& [title, places] : noted())
        if (title == part.named()) {
            places = at;
            return;
        }
    noted().emplace_back(part.named(), at);
}

// Returns a copy, so the caller may shift the places without touching the note. A title not noted
// yet gives an empty list, for which windowAround answers 0.
std::vector<int> notedPlaces(const Part& part)
{
    for (const auto& [title, places] : noted())
        if (title == part.named())
            return places;
    return {};
}

// Noted places 3 and -1 with 20 steps passed become 23 and -1, and reach is 23 + 50 = 73. A
// shifted place may lie past the structure's end; addChain pulls it back.
WaitPlaces waitPlaces(const Part& part)
{
    WaitPlaces places{notedPlaces(part), stepsPassedSinceTaken(), 0};
    for (int& place : places.at)
        if (place >= 0)
            place += places.passed;
    for (int place : places.at)
        places.reach = std::max(places.reach, place + Part::window);
    return places;
}

namespace {

// The mark's text, each {name} replaced by what a part says of it or, for
// a number, by the number; a name nothing says stands as written.
std::string stepWords(const Mark& mark, std::initializer_list<const Part*> parts)
{
    std::string text;
    for (const char* c = mark.text; *c != '\0'; ++c) {
        const char* close = *c == '{' ? std::strchr(c, '}') : nullptr;
        if (close == nullptr) {
            text += *c;
            continue;
        }
        const std::string name(c + 1, close);
        const std::string* said = nullptr;
        // No stop at the first hit: where several parts speak of a name, the last in order counts,
        // and a part goes before the mark's own number.
        for (const Part* part : parts)
            if (const std::string* found = part->said(name))
                said = found;
        std::string number;
        for (std::size_t k = 0; said == nullptr && k < mark.count; ++k)
            if (mark.locals[k].said != nullptr && name == mark.locals[k].name) {
                number = mark.locals[k].said(mark.locals[k].address);
                said = &number;
            }
        if (said != nullptr) {
            text += *said;
            c = close;
        } else {
            // Just the brace is copied, and the search goes on right behind it: in {a {b} the name
            // "a {b" may be unknown, yet {b} can still be replaced.
            text += *c;
        }
    }
    return text;
}

// The calls running now, outermost first, as a JSON array.
void appendCalls(std::string& text)
{
    std::vector<const Call*> calls;
    for (const Call* call = innermostCall(); call != nullptr; call = call->outer())
        calls.push_back(call);
    text += ",\"calls\":[";
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        if (call != calls.rbegin())
            text += ',';
        appendQuoted(text, (*call)->said());
    }
    text += ']';
}

}  // namespace

// A step adds the keys step, at and calls, a wait adds at, calls and waiting, and the other kinds
// give just program and parts. Both at and waiting need a mark, and an empty step text is left
// out.
std::string descriptionOf(const Moment& now, const std::string& program, std::initializer_list<const Part*> parts)
{
    const bool atStep = now.kind == Moment::Kind::step;
    const bool atWait = now.kind == Moment::Kind::wait;
    std::string said = atStep && now.mark != nullptr ? stepWords(*now.mark, parts) : "";
    // Room for the whole text at once: the parts' lists, and a little for
    // what stands around them.
    std::size_t size = program.size() + said.size() + 192;
    for (const Part* part : parts)
        size += part->textSize();
    std::string text;
    text.reserve(size);
    text += "{\"program\":";
    appendQuoted(text, program);
    if (!said.empty()) {
        text += ",\"step\":";
        appendQuoted(text, said);
    }
    if ((atStep || atWait) && now.mark != nullptr) {
        text += ",\"at\":{\"file\":";
        appendQuoted(text, now.mark->at.file);
        text += ",\"line\":";
        text += std::to_string(now.mark->at.line);
        text += '}';
    }
    if (atStep || atWait)
        appendCalls(text);
    if (atWait && now.mark != nullptr) {
        text += ",\"waiting\":";
        appendQuoted(text, stepWords(*now.mark, parts));
    }
    text += ",\"parts\":[";
    bool firstPart = true;
    for (const Part* part : parts) {
        if (!firstPart)
            text += ',';
        firstPart = false;
        part->appendJson(text);
    }
    text += "]}";
    return text;
}

void appendQuoted(std::string& json, const std::string& value)
{
    // The unnamed Appender ends with this statement and flushes, so json is complete on return and
    // callers may append straight after.
    Appender(json).quoted(value);
}

}  // namespace picture
