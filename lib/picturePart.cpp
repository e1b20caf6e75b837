#include "picturePart.h"

#include <utility>

namespace picture {
namespace {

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

std::string array(const std::vector<std::string>& members)
{
    return enclosed(members, '[', ']');
}

// The length of the UTF-8 sequence that starts at text[at], or 0 when the
// bytes there are not one (an overlong form, a surrogate, past U+10FFFF).
std::size_t sequenceLength(const std::string& text, std::size_t at)
{
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(at);
    std::size_t length = 0;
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

}  // namespace

Part::Part(std::string shape, std::string title) : shape(std::move(shape)), title(std::move(title)) {}

void Part::freeCell(const std::string& note)
{
    addItem("null", note);
}

void Part::addItem(const std::string& value, const std::string& note)
{
    if (items++ >= window)
        return;
    std::vector<std::string> members{member("value", value)};
    if (!note.empty())
        members.push_back(member("note", quoted(note)));
    shownItems.push_back(object(members));
}

int Part::count() const
{
    return items;
}

// Arrows leave only from items in the window; one may point past it.
void Part::link(int from, int to, const char* kind)
{
    if (from < window)
        addLink(from, std::to_string(to), kind);
}

void Part::nullLink(int from, const char* kind)
{
    if (from < window)
        addLink(from, "null", kind);
}

void Part::addLink(int from, const std::string& to, const char* kind)
{
    links.push_back(object({member("from", std::to_string(from)), member("to", to), member("kind", quoted(kind))}));
}

void Part::marker(const std::string& name, int at)
{
    addMarker(name, std::to_string(at));
}

void Part::nullMarker(const std::string& name)
{
    addMarker(name, "null");
}

void Part::addMarker(const std::string& name, const std::string& at)
{
    markers.push_back(object({member("name", quoted(name)), member("at", at)}));
}

void Part::fact(const std::string& name, const std::string& value)
{
    facts.push_back(object({member("name", quoted(name)), member("value", quoted(value))}));
}

void Part::setColumns(int width)
{
    columns = width;
}

std::string Part::json() const
{
    std::vector<std::string> members{member("shape", quoted(shape)), member("title", quoted(title)),
                                     member("count", std::to_string(items))};
    if (columns > 0)
        members.push_back(member("columns", std::to_string(columns)));
    members.push_back(member("items", array(shownItems)));
    members.push_back(member("links", array(links)));
    members.push_back(member("markers", array(markers)));
    members.push_back(member("facts", array(facts)));
    return object(members);
}

std::string description(const std::string& program, const std::vector<Part>& parts)
{
    std::vector<std::string> texts;
    texts.reserve(parts.size());
    for (const Part& part : parts)
        texts.push_back(part.json());
    return object({member("program", quoted(program)), member("parts", array(texts))});
}

std::string quoted(const std::string& text)
{
    static const char hex[] = "0123456789abcdef";
    std::string json = "\"";
    for (std::size_t at = 0; at < text.size();) {
        auto byte = static_cast<unsigned char>(text[at]);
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
        } else if (std::size_t length = sequenceLength(text, at)) {
            json.append(text, at, length);
            at += length;
        } else {
            json += "\\ufffd";
            ++at;
        }
    }
    return json + "\"";
}

}  // namespace picture
