/*
 * Reads a JSON text into a tree of Json values by recursive descent, and looks members up by name.
 * Json::parse puts a Reader over the text; its whole() asks next() for one value, and next()
 * chooses by the first character and calls itself for what an array or object holds, so calls nest
 * as deep as the text does. The methods share one position that only moves forward, and fail()
 * reports it in the exception it throws.
 */
#include "json.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace {

class Reader {
public:
    explicit Reader(const std::string& text) : text(text) {}

    Json whole()
    {
        Json value = next();
        skipBlanks();
        // Only blanks may follow the value: "[1] 2" fails here at position 4.
        if (at != text.size())
            fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(at) + " of: " + text);
    }

    void skipBlanks()
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\t' || text[at] == '\r'))
            ++at;
    }

    // Blanks are passed over even when the character is not there, so a caller can try one
    // character and then another.
    bool take(char c)
    {
        skipBlanks();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }

    void expect(char c)
    {
        if (!take(c))
            fail(std::string("expected ") + c);
    }

    bool word(const std::string& w)
    {
        // Near the end compare() sees only what is left, so "nul" does not match "null". What
        // follows a match is not looked at: the x of "nullx" is left for the caller, which fails
        // on it.
        if (text.compare(at, w.size(), w) != 0)
            return false;
        at += w.size();
        return true;
    }

    Json next()
    {
        skipBlanks();
        Json value;
        if (at >= text.size())
            fail("end of text");
        char c = text[at];
        if (c == '{') {
            value.kind = Json::Kind::object;
            ++at;
            // The empty object is settled first, so the loop can demand a name after each comma:
            // {"a":1,} fails in string().
            if (!take('}')) {
                do {
                    skipBlanks();
                    std::string name = string();
                    expect(':');
                    value.members.emplace_back(name, next());
                } while (take(','));
                expect('}');
            }
        } else if (c == '[') {
            value.kind = Json::Kind::array;
            ++at;
            if (!take(']')) {
                do
                    value.elements.push_back(next());
                while (take(','));
                expect(']');
            }
        } else if (c == '"') {
            value.kind = Json::Kind::string;
            value.text = string();
        } else if (word("null")) {
            value.kind = Json::Kind::null;
        } else if (word("true") || word("false")) {
            value.kind = Json::Kind::boolean;
            // The word just passed tells which it was: "true" ends in "ue", "false" in "se".
            value.boolean = text[at - 1] == 'e' && text[at - 2] == 'u';
        } else {
            value.kind = Json::Kind::number;
            value.number = number();
        }
        return value;
    }

    // Gathers the run of characters a number may hold and leaves its value to strtod: "-12.5e3,"
    // stops at the comma and gives -12500.
    double number()
    {
        std::size_t from = at;
        if (at < text.size() && text[at] == '-')
            ++at;
        while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) != 0 || text[at] == '.' ||
                                    text[at] == 'e' || text[at] == 'E' || text[at] == '+' || text[at] == '-'))
            ++at;
        if (at == from)
            fail("not a value");
        return std::strtod(text.substr(from, at - from).c_str(), nullptr);
    }

    static void appendUtf8(std::string& out, unsigned code)
    {
        // The size of the code decides the number of bytes, with six bits in each byte after the
        // first: 0xE9 becomes C3 A9, 0x20AC becomes E2 82 AC.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string string()
    {
        if (at >= text.size() || text[at] != '"')
            fail("expected a string");
        ++at;
        std::string out;
        for (;;) {
            if (at >= text.size())
                fail("unended string");
            // Unsigned, so that the bytes of UTF-8 text, 0x80 and up, do not turn negative and
            // fail as control characters; they are copied as they are.
            auto c = static_cast<unsigned char>(text[at++]);
            if (c == '"')
                return out;
            if (c < 0x20)
                fail("a control character in a string");
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (at >= text.size())
                fail("unended escape");
            char e = text[at++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u':
                // Checked first because substr would quietly return fewer than four digits at the
                // end of the text.
                if (at + 4 > text.size())
                    fail("short \\u escape");
                appendUtf8(out, static_cast<unsigned>(std::stoul(text.substr(at, 4), nullptr, 16)));
                at += 4;
                break;
            default:
                fail("unknown escape");
            }
        }
    }

    // A reference, not a copy: the text has to outlive the Reader, as it does in Json::parse.
    const std::string& text;
    std::size_t at = 0;
};

}  // namespace

const Json& Json::operator[](const std::string& name) const
{
    // Members stay in the order read, repeated names included, so the first of equal names is the
    // one found.
    for (const auto& member : members)
        if (member.first == name)
            return member.second;
    throw std::runtime_error("JSON: no member " + name);
}

bool Json::has(const std::string& name) const
{
    return std::any_of(members.begin(), members.end(), [&name](const auto& member) { return member.first == name; });
}

Json Json::parse(const std::string& text)
{
    return Reader(text).whole();
}
