#include "Transcript.h"

#include <csignal>
#include <cstring>
#include <string.h>

namespace {

const char digits[] = "0123456789abcdef";

// A piece of a transcript line read up to where its kind changes.
struct Piece {
    std::string text;
    std::vector<Place> places;
    std::size_t stop = 0;  // where reading stopped: a mark, or the end of the line
    bool noLineEnd = false;
};

enum class Mode { output, error, typed };

int hexDigit(char c)
{
    const char* at = std::strchr(digits, c);
    return c != '\0' && at != nullptr ? static_cast<int>(at - digits) : -1;
}

// Reads line from `from` on, undoing the escapes: in output up to a
// backtick, in typed text up to ^D, to the end of the line otherwise.
Piece scan(const std::string& line, int number, std::size_t from, Mode mode)
{
    Piece piece;
    auto malformed = [&](std::size_t at, const std::string& what) {
        return Transcript::Malformed({number, static_cast<int>(at) + 1}, what);
    };
    std::size_t i = from;
    for (; i < line.size(); ++i) {
        char c = line[i];
        Place here{number, static_cast<int>(i) + 1};
        if (c == '`' && mode == Mode::output)
            break;
        if (c == '`' && mode == Mode::error)
            throw malformed(i, "a backtick on an error line is written \\`");
        if (c == '^' && mode == Mode::typed && i + 1 < line.size() && line[i + 1] == 'D')
            break;
        if (c != '\\') {
            piece.text += c;
            piece.places.push_back(here);
            continue;
        }
        if (i + 1 >= line.size())
            throw malformed(i, "a backslash ends the line; a backslash is written \\\\");
        char e = line[++i];
        switch (e) {
        case '\\': case '`': case '!': case '$': case '[': case '^':
            piece.text += e;
            break;
        case 'r':
            piece.text += '\r';
            break;
        case 'x': {
            int high = i + 1 < line.size() ? hexDigit(line[i + 1]) : -1;
            int low = i + 2 < line.size() ? hexDigit(line[i + 2]) : -1;
            if (high < 0 || low < 0)
                throw malformed(i - 1, "\\x takes two lower-case hex digits");
            piece.text += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        case 'c':
            if (i + 1 != line.size())
                throw malformed(i - 1, "\\c (no line end) stands only at the end of a line");
            if (mode == Mode::typed)
                throw malformed(i - 1, "an answer ends with Enter; one with no line end ends in ^D");
            piece.noLineEnd = true;
            break;
        default:
            throw malformed(i - 1, std::string("unknown escape \\") + e);
        }
        piece.places.push_back(here);
    }
    piece.stop = i;
    return piece;
}

bool parseEnding(const std::string& line, Ending& ending)
{
    const std::string exitMark = "[exit ";
    const std::string signalMark = "[signal ";
    if (line.size() > exitMark.size() + 1 && line.compare(0, exitMark.size(), exitMark) == 0 && line.back() == ']') {
        std::string number = line.substr(exitMark.size(), line.size() - exitMark.size() - 1);
        if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos)
            return false;
        ending = {std::stoi(number), 0};
        return ending.status <= 255;
    }
    if (line.size() > signalMark.size() + 1 && line.compare(0, signalMark.size(), signalMark) == 0 &&
        line.back() == ']') {
        std::string name = line.substr(signalMark.size(), line.size() - signalMark.size() - 1);
        for (int number = 1; number < NSIG; ++number) {
            const char* abbreviation = ::sigabbrev_np(number);
            if (abbreviation != nullptr && name == std::string("SIG") + abbreviation) {
                ending = {128 + number, number};
                return true;
            }
        }
    }
    return false;
}

void escapeInto(std::string& line, char c, bool typed, bool lineStart)
{
    auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '`' || (typed && c == '^') || (!typed && lineStart && (c == '!' || c == '$' || c == '[')))
        line += '\\';
    if (c == '\r') {
        line += "\\r";
    } else if (c != '\t' && (byte < 0x20 || byte > 0x7e)) {
        line += "\\x";
        line += digits[byte >> 4];
        line += digits[byte & 15];
    } else {
        line += c;
    }
}

}  // namespace

Transcript Transcript::parse(const std::string& text)
{
    Transcript t;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            throw Malformed({static_cast<int>(t.lines.size()) + 1, static_cast<int>(text.size() - start) + 1},
                            "the last line has no line end");
        t.lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (t.lines.empty())
        throw Malformed({1, 1}, "the transcript is empty; it ends with its status, such as [exit 0]");
    bool inputEnded = false;
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        const std::string& line = t.lines[i];
        int number = static_cast<int>(i) + 1;
        for (std::size_t at = 0; at < line.size(); ++at) {
            auto byte = static_cast<unsigned char>(line[at]);
            if (byte != '\t' && (byte < 0x20 || byte > 0x7e))
                throw Malformed({number, static_cast<int>(at) + 1},
                                "a byte that is not printable ASCII; write it as \\xHH");
        }
        if (i + 1 == t.lines.size()) {
            if (!parseEnding(line, t.ending))
                throw Malformed({number, 1}, "the last line is the status: [exit N] or [signal NAME]");
            t.endingPlace = {number, 1};
            break;
        }
        if (i == 0 && line.compare(0, 2, "$ ") == 0) {
            t.command = line.substr(2);
            continue;
        }
        if (!line.empty() && (line[0] == '$' || line[0] == '[' || (line[0] == '!' && line.compare(0, 2, "! ") != 0)))
            throw Malformed({number, 1}, std::string("output that begins a line with ") + line[0] + " is written \\" +
                                             line[0]);
        if (line.compare(0, 2, "! ") == 0) {
            Piece error = scan(line, number, 2, Mode::error);
            Step step{Step::Kind::error, error.text, error.places, {number, 3}, false};
            if (!error.noLineEnd) {
                step.text += '\n';
                step.places.push_back({number, static_cast<int>(line.size()) + 1});
            }
            t.steps.push_back(step);
            continue;
        }
        Piece output = scan(line, number, 0, Mode::output);
        auto addOutputPiece = [&](Piece& piece, Place where) {
            if (!piece.noLineEnd) {
                piece.text += '\n';
                piece.places.push_back({number, static_cast<int>(line.size()) + 1});
            }
            if (!piece.text.empty())
                t.steps.push_back({Step::Kind::output, piece.text, piece.places, where, false});
        };
        if (output.stop == line.size()) {
            addOutputPiece(output, {number, 1});
            continue;
        }
        if (inputEnded)
            throw Malformed({number, static_cast<int>(output.stop) + 1}, "an answer typed after the end of input (^D)");
        if (!output.text.empty())
            t.steps.push_back({Step::Kind::output, output.text, output.places, {number, 1}, false});
        Place typedAt{number, static_cast<int>(output.stop) + 2};
        Piece typed = scan(line, number, output.stop + 1, Mode::typed);
        if (typed.stop == line.size()) {
            typed.text += '\n';
            typed.places.push_back({number, static_cast<int>(line.size()) + 1});
            t.steps.push_back({Step::Kind::typed, typed.text, typed.places, typedAt, false});
            continue;
        }
        if (!typed.text.empty())
            t.steps.push_back({Step::Kind::typed, typed.text, typed.places, typedAt, false});
        t.steps.push_back({Step::Kind::endOfInput, "", {}, {number, static_cast<int>(typed.stop) + 1}, false});
        inputEnded = true;
        Place after{number, static_cast<int>(typed.stop) + 3};
        Piece rest = scan(line, number, typed.stop + 2, Mode::output);
        if (rest.stop != line.size())
            throw Malformed({number, static_cast<int>(rest.stop) + 1}, "an answer typed after the end of input (^D)");
        if (rest.text.empty() && !rest.noLineEnd)
            t.steps.push_back({Step::Kind::output, "\n", {{number, static_cast<int>(line.size()) + 1}}, after, true});
        else
            addOutputPiece(rest, after);
    }
    return t;
}

std::string Transcript::write() const
{
    std::string text;
    if (!command.empty())
        text += "$ " + command + "\n";
    std::string line;
    bool open = false;       // the line holds something and has not ended
    bool afterEnd = false;   // the line holds the end of input and nothing after it
    bool typing = false;     // the line ends in an answer with no Enter yet
    auto endLine = [&](const char* mark) {
        text += line + mark + "\n";
        line.clear();
        open = false;
        afterEnd = false;
    };
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::output:
            if (step.terminalOnly && afterEnd) {
                endLine("");
                break;
            }
            // A line end of the program's own right after ^D must not read
            // as the terminal's: the ^D line ends without one.
            if (afterEnd && !step.text.empty() && step.text[0] == '\n')
                endLine("\\c");
            afterEnd = false;
            for (char c : step.text) {
                if (c == '\n') {
                    endLine("");
                } else {
                    escapeInto(line, c, false, !open);
                    open = true;
                }
            }
            break;
        case Step::Kind::error:
            if (open)
                endLine("\\c");
            for (char c : step.text) {
                if (!open) {
                    line = "! ";
                    open = true;
                }
                if (c == '\n')
                    endLine("");
                else
                    escapeInto(line, c, false, false);
            }
            if (open)
                endLine("\\c");
            break;
        case Step::Kind::typed: {
            bool enter = !step.text.empty() && step.text.back() == '\n';
            line += '`';
            for (std::size_t i = 0; i + (enter ? 1 : 0) < step.text.size(); ++i)
                escapeInto(line, step.text[i], true, false);
            open = true;
            if (enter)
                endLine("");
            break;
        }
        case Step::Kind::endOfInput:
            // Text typed before ^D stands on the same line, right before it.
            if (!typing)
                line += '`';
            line += "^D";
            open = true;
            afterEnd = true;
            break;
        }
        typing = step.kind == Step::Kind::typed && open;
    }
    if (open)
        endLine("\\c");
    return text + describe(ending) + "\n";
}

void Transcript::add(Step::Kind kind, const std::string& bytes)
{
    if (bytes.empty() && kind != Step::Kind::endOfInput)
        return;
    if (!steps.empty() && steps.back().kind == kind && kind != Step::Kind::endOfInput && !steps.back().terminalOnly)
        steps.back().text += bytes;
    else
        steps.push_back({kind, bytes, {}, {}, false});
}

void Transcript::addOutput(const std::string& bytes)
{
    // The line end right after the end of input is the one a program
    // writes to the terminal there.
    if (!steps.empty() && steps.back().kind == Step::Kind::endOfInput && !bytes.empty() && bytes[0] == '\n') {
        steps.push_back({Step::Kind::output, "\n", {}, {}, true});
        add(Step::Kind::output, bytes.substr(1));
        return;
    }
    add(Step::Kind::output, bytes);
}

void Transcript::addError(const std::string& bytes)
{
    add(Step::Kind::error, bytes);
}

void Transcript::addTyped(const std::string& bytes)
{
    steps.push_back({Step::Kind::typed, bytes, {}, {}, false});
}

void Transcript::addEndOfInput()
{
    add(Step::Kind::endOfInput, "");
}

std::string Transcript::input() const
{
    std::string typed;
    for (const Step& step : steps)
        if (step.kind == Step::Kind::typed)
            typed += step.text;
    return typed;
}

std::string Transcript::line(int number) const
{
    return number >= 1 && number <= lineCount() ? lines[static_cast<std::size_t>(number) - 1] : "";
}

std::string Transcript::describe(const Ending& ending)
{
    if (ending.signal == 0)
        return "[exit " + std::to_string(ending.status) + "]";
    const char* abbreviation = ::sigabbrev_np(ending.signal);
    return "[signal " + (abbreviation != nullptr ? "SIG" + std::string(abbreviation) : std::to_string(ending.signal)) +
           "]";
}

std::string Transcript::escaped(const std::string& bytes, bool typed)
{
    std::string line;
    for (char c : bytes)
        escapeInto(line, c, typed, line.empty());
    return line;
}
