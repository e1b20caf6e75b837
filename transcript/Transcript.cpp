#include "Transcript.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "TranscriptWriter.h"
#include "hexDigits.h"

namespace {

// The line, right after the command or first, of a transcript that is
// replayed piped only; TranscriptWriter::header writes it.
const std::string pipedMark = "[piped]";

// The signals a status line names, by their numbers on Linux, which the
// page's build has too.
const struct {
    int number;
    const char* name;
} signalNames[] = {
    {SIGHUP, "SIGHUP"},       {SIGINT, "SIGINT"},   {SIGQUIT, "SIGQUIT"},   {SIGILL, "SIGILL"},   {SIGTRAP, "SIGTRAP"},
    {SIGABRT, "SIGABRT"},     {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},     {SIGKILL, "SIGKILL"}, {SIGUSR1, "SIGUSR1"},
    {SIGSEGV, "SIGSEGV"},     {SIGUSR2, "SIGUSR2"}, {SIGPIPE, "SIGPIPE"},   {SIGALRM, "SIGALRM"}, {SIGTERM, "SIGTERM"},
    {SIGSTKFLT, "SIGSTKFLT"}, {SIGCHLD, "SIGCHLD"}, {SIGCONT, "SIGCONT"},   {SIGSTOP, "SIGSTOP"}, {SIGTSTP, "SIGTSTP"},
    {SIGTTIN, "SIGTTIN"},     {SIGTTOU, "SIGTTOU"}, {SIGURG, "SIGURG"},     {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"},
    {SIGVTALRM, "SIGVTALRM"}, {SIGPROF, "SIGPROF"}, {SIGWINCH, "SIGWINCH"}, {SIGPOLL, "SIGPOLL"}, {SIGPWR, "SIGPWR"},
    {SIGSYS, "SIGSYS"},
};

// A piece of a transcript line read up to where its kind changes.
struct Piece {
    std::string text;
    std::size_t wanted = std::string::npos;  // the byte whose place is looked for
    Place found;                             // its place, once text holds it
    std::vector<bool> address;               // each byte of text: whether it is in \{ \}
    bool inAddress = false;
    std::size_t addressStart = 0;
    std::size_t stop = 0;  // where reading stopped: a mark, or the end of the line
    bool noLineEnd = false;
};

enum class Mode { output, error, typed };

int hexDigit(char c)
{
    const char* at = std::strchr(console::hexDigits, c);
    return c != '\0' && at != nullptr ? static_cast<int>(at - console::hexDigits) : -1;
}

Place placeAt(long number, std::size_t at)
{
    return {static_cast<std::uint32_t>(number), static_cast<std::uint32_t>(at + 1)};
}

Transcript::Malformed malformedAt(long number, std::size_t at, const std::string& what)
{
    return Transcript::Malformed(placeAt(number, at), what);
}

// The escape at line[at], the backslash, into piece; returns where it ends.
std::size_t unescape(const std::string& line, long number, std::size_t at, Mode mode, Piece& piece)
{
    if (at + 1 >= line.size())
        throw malformedAt(number, at, "a backslash ends the line; a backslash is written \\\\");
    char e = line[at + 1];
    switch (e) {
    case '\\':
    case '`':
    case '!':
    case '$':
    case '[':
    case '^':
        piece.text += e;
        return at + 1;
    case 'r':
        piece.text += '\r';
        return at + 1;
    case 'x': {
        int high = at + 2 < line.size() ? hexDigit(line[at + 2]) : -1;
        int low = at + 3 < line.size() ? hexDigit(line[at + 3]) : -1;
        if (high < 0 || low < 0)
            throw malformedAt(number, at, "\\x takes two lower-case hex digits");
        piece.text += static_cast<char>(high * 16 + low);
        return at + 3;
    }
    case '{':
    case '}':
        if (mode != Mode::output)
            throw malformedAt(number, at, "an address (\\{ \\}) stands only in output");
        if ((e == '{') == piece.inAddress)
            throw malformedAt(number, at, e == '{' ? "an address inside an address" : "\\} with no \\{ before it");
        if (e == '}' && Transcript::addressAt(piece.text, piece.addressStart) != piece.text.size() - piece.addressStart)
            throw malformedAt(number, at, "an address is 0x and lower-case hex digits");
        piece.inAddress = e == '{';
        piece.addressStart = piece.text.size();
        return at + 1;
    case 'c':
        if (at + 2 != line.size())
            throw malformedAt(number, at, "\\c (no line end) stands only at the end of a line");
        if (mode == Mode::typed)
            throw malformedAt(number, at, "an answer ends with Enter; one with no line end ends in ^D");
        piece.noLineEnd = true;
        return at + 1;
    default:
        throw malformedAt(number, at, std::string("unknown escape \\") + e);
    }
}

// Whether reading in this mode stops at line[at]: output at a backtick,
// typed text at ^D or ^C.
bool stopsAt(const std::string& line, long number, std::size_t at, Mode mode)
{
    if (line[at] == '`' && mode == Mode::error)
        throw malformedAt(number, at, "a backtick on an error line, or a mark's, is written \\`");
    return (line[at] == '`' && mode == Mode::output) ||
           (line[at] == '^' && mode == Mode::typed && at + 1 < line.size() &&
            (line[at + 1] == 'D' || line[at + 1] == 'C'));
}

// Reads line from `from` on, undoing the escapes: in output up to a
// backtick, in typed text up to ^D, to the end of the line otherwise.
// Where byte `wanted` of the piece stands is kept in its `found`.
Piece scan(const std::string& line, long number, std::size_t from, Mode mode, std::size_t wanted = std::string::npos)
{
    Piece piece;
    piece.wanted = wanted;
    std::size_t i = from;
    for (; i < line.size() && !stopsAt(line, number, i, mode); ++i) {
        Place here = placeAt(number, i);
        std::size_t before = piece.text.size();
        if (line[i] == '\\')
            i = unescape(line, number, i, mode, piece);
        else
            piece.text += line[i];
        if (piece.text.size() > before) {
            if (before == piece.wanted)
                piece.found = here;
            piece.address.push_back(piece.inAddress);
        }
    }
    if (piece.inAddress)
        throw malformedAt(number, i, "an address (\\{) ends on its line (\\})");
    piece.stop = i;
    if (std::find(piece.address.begin(), piece.address.end(), true) == piece.address.end())
        piece.address.clear();
    return piece;
}

bool parseEnding(const std::string& line, Ending& ending)
{
    if (line == "[waiting]") {
        ending = {0, 0, true};
        return true;
    }
    const std::string exitMark = "[exit ";
    const std::string signalMark = "[signal ";
    if (line.size() > exitMark.size() + 1 && line.compare(0, exitMark.size(), exitMark) == 0 && line.back() == ']') {
        std::string number = line.substr(exitMark.size(), line.size() - exitMark.size() - 1);
        // One way to write each status: no sign, no leading zero.
        if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos ||
            (number.size() > 1 && number[0] == '0'))
            return false;
        ending = {std::stoi(number), 0};
        return ending.status <= 255;
    }
    if (line.size() > signalMark.size() + 1 && line.compare(0, signalMark.size(), signalMark) == 0 &&
        line.back() == ']') {
        int number = Transcript::signalNumber(line.substr(signalMark.size(), line.size() - signalMark.size() - 1));
        if (number != 0) {
            ending = {128 + number, number};
            return true;
        }
    }
    return false;
}

Mode modeOf(Entry::Kind kind)
{
    return kind == Entry::Kind::error ? Mode::error : kind == Entry::Kind::typed ? Mode::typed : Mode::output;
}

// A whole number from 1, with no sign or leading zero, of at most `most` digits.
bool wholeNumber(const std::string& text, std::size_t most)
{
    return !text.empty() && text.size() <= most && text[0] != '0' &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// Reads a transcript line by line; the end of input, once read, stays.
struct Reader {
    Transcript& t;
    bool inputEnded = false;
    bool inSession = false;  // a line of the session has been read
    bool predicted = false;  // a prediction's line has been read

    // "[MARK WORDS] TEXT": the words inside the brackets, and TEXT unescaped.
    static std::pair<std::string, std::string> marked(const std::string& line, long number, std::size_t words)
    {
        std::size_t close = line.find("] ", words);
        if (close == std::string::npos)
            throw malformedAt(number, 0, "a bracketed mark ends in \"] \" before its text");
        Piece text = scan(line, number, close + 2, Mode::error);
        if (text.noLineEnd)
            throw malformedAt(number, line.size() - 2, "\\c stands only in the session");
        return {line.substr(words, close - words), text.text};
    }

    void exerciseLine(const std::string& line, long number)
    {
        if (inSession || predicted)
            throw malformedAt(number, 0, "an exercise's lines stand before the session");
        auto [key, value] = marked(line, number, std::string("[exercise ").size());
        Exercise& e = t.exercise;
        if ((key == "program") != e.program.empty())
            throw malformedAt(number, 1, "an exercise's first line, and only that, is its program");
        if (key == "program") {
            if (value.empty())
                throw malformedAt(number, 1, "an exercise names its program");
            e.program = value;
        } else if (key == "title") {
            e.title = value;
        } else if (key == "instructions") {
            e.instructions = value;
        } else if (key == "setup") {
            e.setup.push_back(value);
        } else if (key == "does" && (value == "predict" || value == "perform" || value == "both")) {
            e.does = value;
        } else if (key == "values" && (value == "fresh" || value == "fixed")) {
            e.fresh = value == "fresh";
        } else if (key == "attempts" && wholeNumber(value, 2)) {
            e.attempts = std::stoi(value);
        } else {
            throw malformedAt(number, 1,
                              "an exercise's line is program, title, instructions, setup, does (predict, perform "
                              "or both), values (fresh or fixed) or attempts (1 to 99)");
        }
    }

    void predictionLine(const std::string& line, long number, bool performed)
    {
        auto [words, said] = marked(line, number, 1);
        std::vector<std::string> word;
        for (std::size_t at = 0; at <= words.size();) {
            std::size_t blank = std::min(words.find(' ', at), words.size());
            word.push_back(words.substr(at, blank - at));
            at = blank + 1;
        }
        // word[0] is the mark itself.
        bool right = word.size() > 2 && word[2] == "right";
        bool named = word.size() == 4 && !right && TranscriptWriter::mistakeWord(word[3]) == word[3];
        if (word.size() < 3 || word.size() > 4 || !wholeNumber(word[1], 9) || (!right && word[2] != "wrong") ||
            (word.size() == 4 && !named))
            throw malformedAt(number, 1,
                              std::string("a prediction's line is [") + word[0] + " N right] or [" + word[0] +
                                  " N wrong MISTAKE], then what was answered");
        t.predictions.push_back({performed, std::stol(word[1]), right, named ? word[3] : "", said});
        predicted = true;
    }

    // A line of output, or of standard error, that goes on from a whole
    // line of the same joins its entry: a long session costs an entry an
    // answer, not an entry a line.
    void entry(Entry::Kind kind, Piece& piece, Place where, bool lineEnd)
    {
        if (lineEnd) {
            piece.text += '\n';
            if (!piece.address.empty())
                piece.address.push_back(false);
        }
        if (piece.text.empty())
            return;
        Entry* last = t.entries.empty() ? nullptr : &t.entries.back();
        bool goesOn = last != nullptr && last->kind == kind && kind != Entry::Kind::typed && !last->terminalOnly &&
                      !t.text(*last).empty() && t.text(*last).back() == '\n' && where.column == continuesAt(kind);
        if (!goesOn) {
            t.append(kind, piece.text, where, piece.address);
            return;
        }
        t.extend(*last, piece.text, piece.address);
    }

    // The column where a line of the kind starts its text.
    static std::uint32_t continuesAt(Entry::Kind kind) { return kind == Entry::Kind::error ? 3 : 1; }

    void errorLine(const std::string& line, long number)
    {
        Piece error = scan(line, number, 2, Mode::error);
        entry(Entry::Kind::error, error, placeAt(number, 2), !error.noLineEnd);
    }

    // What follows ^D: output again, or the terminal's line end alone.
    void afterEnd(const std::string& line, long number, std::size_t from)
    {
        Piece rest = scan(line, number, from, Mode::output);
        if (rest.stop != line.size())
            throw malformedAt(number, rest.stop, "an answer typed after the end of input (^D)");
        if (rest.text.empty() && !rest.noLineEnd)
            t.append(Entry::Kind::output, "\n", placeAt(number, from)).terminalOnly = true;
        else
            entry(Entry::Kind::output, rest, placeAt(number, from), !rest.noLineEnd);
    }

    void outputLine(const std::string& line, long number)
    {
        Piece output = scan(line, number, 0, Mode::output);
        bool answered = output.stop < line.size();
        entry(Entry::Kind::output, output, placeAt(number, 0), !answered && !output.noLineEnd);
        if (!answered)
            return;
        if (inputEnded)
            throw malformedAt(number, output.stop, "an answer typed after the end of input (^D) or Ctrl-C (^C)");
        Piece typed = scan(line, number, output.stop + 1, Mode::typed);
        bool ended = typed.stop < line.size();
        entry(Entry::Kind::typed, typed, placeAt(number, output.stop + 1), !ended);
        if (!ended)
            return;
        bool interrupt = line[typed.stop + 1] == 'C';
        t.append(interrupt ? Entry::Kind::interrupt : Entry::Kind::endOfInput, "", placeAt(number, typed.stop));
        inputEnded = true;
        if (!interrupt)
            afterEnd(line, number, typed.stop + 2);
        else if (typed.stop + 2 != line.size())
            throw malformedAt(number, typed.stop + 2, "the line ends after Ctrl-C (^C)");
    }

    void line(const std::string& line, long number)
    {
        for (std::size_t at = 0; at < line.size(); ++at) {
            auto byte = static_cast<unsigned char>(line[at]);
            if (byte != '\t' && (byte < 0x20 || byte > 0x7e))
                throw malformedAt(number, at, "a byte that is not printable ASCII; write it as \\xHH");
        }
        if (number == 1 && line.compare(0, 2, "$ ") == 0) {
            t.command = line.substr(2);
            return;
        }
        if (line == pipedMark && number == (t.command.empty() ? 1 : 2)) {
            t.piped = true;
            return;
        }
        if (line.compare(0, 10, "[exercise ") == 0) {
            exerciseLine(line, number);
            return;
        }
        if (line.compare(0, 11, "[predicted ") == 0 || line.compare(0, 11, "[performed ") == 0) {
            predictionLine(line, number, line[2] == 'e');
            return;
        }
        if (predicted)
            throw malformedAt(number, 0, "the predictions' lines stand after the session, right before its status");
        inSession = true;
        if (line.compare(0, 2, "! ") == 0) {
            errorLine(line, number);
            return;
        }
        if (!line.empty() && (line[0] == '$' || line[0] == '[' || line[0] == '!'))
            throw malformedAt(number, 0,
                              std::string("output that begins a line with ") + line[0] + " is written \\" + line[0]);
        outputLine(line, number);
    }
};

}  // namespace

std::string Transcript::Malformed::in(const std::string& file) const
{
    return file + ":" + std::to_string(place.line) + ":" + std::to_string(place.column) +
           ": not a transcript: " + what();
}

Transcript Transcript::parse(std::string text)
{
    Transcript t;
    t.source = std::move(text);
    const std::string& source = t.source;
    // Where a line starts is kept in 32 bits, as are the entries' bytes.
    if (static_cast<std::uint64_t>(source.size()) > UINT32_MAX)
        throw Malformed({1, 1}, "larger than 4 GiB");
    // Each entry's bytes come from bytes of the text, so the store never
    // outgrows it.
    t.store.bytes.reserve(source.size());
    // Room for every line at once: a vector grown by doubling may hold
    // twice what it needs.
    t.lineStarts.reserve(static_cast<std::size_t>(std::count(source.begin(), source.end(), '\n')));
    for (std::size_t start = 0; start < source.size();) {
        std::size_t end = source.find('\n', start);
        if (end == std::string::npos)
            throw Malformed(placeAt(t.lineCount() + 1, source.size() - start), "the last line has no line end");
        t.lineStarts.push_back(static_cast<std::uint32_t>(start));
        start = end + 1;
    }
    if (t.lineStarts.empty())
        throw Malformed({1, 1}, "the transcript is empty; it ends with its status, such as [exit 0]");
    Reader reader{t};
    for (long number = 1; number < t.lineCount(); ++number)
        reader.line(t.line(number), number);
    t.endingPlace = placeAt(t.lineCount(), 0);
    if (!parseEnding(t.line(t.lineCount()), t.ending))
        throw Malformed(t.endingPlace, "the last line is the status: [exit N], [signal NAME] or [waiting]");
    // Text that Ctrl-D handed over in mid-line, with nothing after it but
    // the status [waiting], is still the program's to read: input has not
    // ended.
    std::size_t count = t.entries.size();
    if (t.ending.waiting && count >= 2 && t.entries[count - 1].kind == Entry::Kind::endOfInput &&
        t.entries[count - 2].kind == Entry::Kind::typed && t.text(t.entries[count - 2]).back() != '\n')
        t.entries.pop_back();
    return t;
}

Place Transcript::placeOf(const Entry& entry, std::size_t at) const
{
    if (entry.place.line < 1 || entry.place.line > lineStarts.size())
        return entry.place;
    // The entry's lines read again as they were, each from where its text
    // starts, till the byte's line.
    std::size_t from = static_cast<std::size_t>(entry.place.column) - 1;
    for (long number = entry.place.line; number < lineCount(); ++number) {
        std::string shown = line(number);
        Piece piece = scan(shown, number, from, modeOf(entry.kind), at);
        if (at < piece.text.size())
            return piece.found;
        at -= piece.text.size();
        if (at == 0 || piece.stop < shown.size() || piece.noLineEnd)
            return placeAt(number, shown.size());  // the line end
        --at;
        from = static_cast<std::size_t>(Reader::continuesAt(entry.kind)) - 1;
    }
    return entry.place;
}

std::string Transcript::write() const
{
    TranscriptWriter writer;
    for (const Entry& entry : entries)
        writer.add(*this, entry);
    return TranscriptWriter::header(command, piped) + TranscriptWriter::exerciseLines(exercise) + writer.take() +
           writer.ending(ending, predictions);
}

void Transcript::add(Entry::Kind kind, const std::string& bytes)
{
    if (bytes.empty() && kind != Entry::Kind::endOfInput && kind != Entry::Kind::interrupt)
        return;
    if (!entries.empty() && entries.back().kind == kind && kind != Entry::Kind::endOfInput &&
        kind != Entry::Kind::interrupt && !entries.back().terminalOnly) {
        extend(entries.back(), bytes);
    } else {
        append(kind, bytes);
    }
}

void Transcript::addOutput(const std::string& bytes)
{
    // The line end right after the end of input is the one a program
    // writes to the terminal there.
    if (!entries.empty() && entries.back().kind == Entry::Kind::endOfInput && !bytes.empty() && bytes[0] == '\n') {
        append(Entry::Kind::output, "\n").terminalOnly = true;
        add(Entry::Kind::output, bytes.substr(1));
        return;
    }
    add(Entry::Kind::output, bytes);
}

void Transcript::addError(const std::string& bytes)
{
    add(Entry::Kind::error, bytes);
}

void Transcript::addTyped(const std::string& bytes)
{
    append(Entry::Kind::typed, bytes);
}

void Transcript::addEndOfInput()
{
    add(Entry::Kind::endOfInput, "");
}

void Transcript::addInterrupt()
{
    add(Entry::Kind::interrupt, "");
}

std::string_view Transcript::text(const Entry& entry) const
{
    return entry.length == 0 ? std::string_view() : std::string_view(store.bytes.data() + entry.offset, entry.length);
}

const std::vector<bool>& Transcript::addresses(const Entry& entry) const
{
    static const std::vector<bool> none;
    if (entry.length == 0)
        return none;
    auto found = store.addresses.find(entry.offset);
    return found == store.addresses.end() ? none : found->second;
}

std::uint32_t Transcript::stored(std::string_view bytes)
{
    if (bytes.size() > UINT32_MAX - store.bytes.size())
        throw std::length_error("a transcript's text past 4 GiB");
    auto at = static_cast<std::uint32_t>(store.bytes.size());
    store.bytes.append(bytes);
    return at;
}

Entry& Transcript::append(Entry::Kind kind, std::string_view bytes, Place place, const std::vector<bool>& address)
{
    Entry entry;
    entry.kind = kind;
    entry.place = place;
    entry.offset = stored(bytes);
    entry.length = static_cast<std::uint32_t>(bytes.size());
    if (!address.empty() && !bytes.empty())
        store.addresses[entry.offset] = address;
    entries.push_back(entry);
    return entries.back();
}

void Transcript::extend(Entry& entry, std::string_view bytes, const std::vector<bool>& address)
{
    // Only the text at the end of the store can grow in place; any other
    // is copied there first, its address marks with it.
    if (entry.length == 0 || entry.offset + entry.length != store.bytes.size()) {
        std::vector<bool> marks = addresses(entry);
        std::string bytesBefore(text(entry));
        entry.offset = stored(bytesBefore);
        if (!marks.empty())
            store.addresses[entry.offset] = std::move(marks);
    }
    if (!address.empty()) {
        std::vector<bool>& marks = store.addresses[entry.offset];
        marks.resize(entry.length, false);
        marks.insert(marks.end(), address.begin(), address.end());
    }
    stored(bytes);
    entry.length += static_cast<std::uint32_t>(bytes.size());
}

void Transcript::keepLast(std::size_t written)
{
    if (entries.empty())
        return;
    Entry last = entries.back();
    entries.clear();
    std::size_t kept = last.length - std::min<std::size_t>(last.length, written);
    if (written > 0 && kept == 0) {
        store = TextStore();
        return;
    }
    std::vector<bool> marks = addresses(last);
    marks.erase(marks.begin(), marks.begin() + static_cast<std::ptrdiff_t>(std::min(marks.size(), last.length - kept)));
    last.offset += last.length - static_cast<std::uint32_t>(kept);
    last.length = static_cast<std::uint32_t>(kept);
    // Rebuilt once it holds more for nothing than it keeps: copying a long
    // open line at every call would cost its length each time.
    if (store.bytes.size() - kept >= kept) {
        TextStore rest;
        rest.bytes = text(last);
        store = std::move(rest);
        last.offset = 0;
    }
    // Only the last entry's marks are left, and they start where it now does.
    store.addresses.clear();
    if (std::find(marks.begin(), marks.end(), true) != marks.end())
        store.addresses[last.offset] = std::move(marks);
    entries.push_back(last);
}

void Transcript::markAddresses()
{
    for (const Entry& entry : entries)
        markAddresses(entry);
}

void Transcript::markAddresses(const Entry& entry)
{
    if (entry.kind != Entry::Kind::output)
        return;
    std::string_view bytes = text(entry);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // An address stands alone: not the tail of a word or a number.
        bool alone = at == 0 || std::isalnum(static_cast<unsigned char>(bytes[at - 1])) == 0;
        std::size_t length = alone ? Transcript::addressAt(bytes, at) : 0;
        if (length == 0)
            continue;
        std::vector<bool>& marks = store.addresses[entry.offset];
        marks.resize(std::max(marks.size(), bytes.size()), false);
        std::fill(marks.begin() + static_cast<std::ptrdiff_t>(at),
                  marks.begin() + static_cast<std::ptrdiff_t>(at + length), true);
        at += length - 1;
    }
}

std::string Transcript::input() const
{
    auto sent = [this](std::size_t i) {
        return entries[i].kind == Entry::Kind::typed &&
               !(i + 1 < entries.size() && entries[i + 1].kind == Entry::Kind::interrupt);
    };
    // Sized first, as a long session's answers would otherwise be copied
    // as the text grows.
    std::size_t size = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        size += sent(i) ? entries[i].length : 0;
    std::string typed;
    typed.reserve(size);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (sent(i))
            typed += text(entries[i]);
    return typed;
}

bool Transcript::interrupted() const
{
    return std::any_of(entries.begin(), entries.end(),
                       [](const Entry& entry) { return entry.kind == Entry::Kind::interrupt; });
}

std::string Transcript::line(long number) const
{
    if (number < 1 || number > lineCount())
        return "";
    std::size_t start = lineStarts[static_cast<std::size_t>(number) - 1];
    return source.substr(start, source.find('\n', start) - start);
}

std::string Transcript::describe(const Ending& ending)
{
    if (ending.waiting)
        return "[waiting]";
    if (ending.signal == 0)
        return "[exit " + std::to_string(ending.status) + "]";
    for (const auto& signal : signalNames)
        if (signal.number == ending.signal)
            return std::string("[signal ") + signal.name + "]";
    return "[signal " + std::to_string(ending.signal) + "]";
}

int Transcript::signalNumber(const std::string& name)
{
    for (const auto& signal : signalNames)
        if (name == signal.name)
            return signal.number;
    return 0;
}

std::size_t Transcript::addressAt(std::string_view bytes, std::size_t at)
{
    if (bytes.compare(at, 2, "0x") != 0)
        return 0;
    std::size_t end = at + 2;
    while (end < bytes.size() && hexDigit(bytes[end]) >= 0)
        ++end;
    return end > at + 2 ? end - at : 0;
}

std::string Transcript::escaped(const std::string& bytes, bool typed)
{
    std::string out;
    for (char c : bytes)
        TranscriptWriter::escapeInto(out, c, typed, out.empty());
    return out;
}
