#include "TranscriptWriter.h"

#include <algorithm>
#include <vector>

#include "hexEscape.h"

namespace {

// Where the run of bytes from `from` that stand in a line as they are
// ends (no escape, and not at a line's start): a long output goes into
// its line a run at a time rather than a byte at a time.
std::size_t verbatimEnd(std::string_view text, std::size_t from, bool typed)
{
    std::size_t end = from;
    for (; end < text.size(); ++end) {
        auto byte = static_cast<unsigned char>(text[end]);
        bool printable = (byte >= 0x20 && byte <= 0x7e) || byte == '\t';
        if (!printable || byte == '\\' || byte == '`' || (typed && byte == '^'))
            break;
    }
    return end;
}

// Whether byte `at` is an address; no byte past the marks is one.
bool marked(const std::vector<bool>& addresses, std::size_t at)
{
    return at < addresses.size() && addresses[at];
}

// Byte `i` of output into `line`, with \{ before an address's first byte
// and \} after its last.
void escapeOutput(std::string& line, std::string_view bytes, std::size_t i, const std::vector<bool>& addresses,
                  bool lineStart)
{
    bool address = marked(addresses, i);
    if (address && (i == 0 || !marked(addresses, i - 1)))
        line += "\\{";
    TranscriptWriter::escapeInto(line, bytes[i], false, lineStart && !address);
    if (address && !marked(addresses, i + 1))
        line += "\\}";
}

}  // namespace

std::string TranscriptWriter::header(const std::string& command, bool piped)
{
    return (command.empty() ? "" : "$ " + command + "\n") + (piped ? "[piped]\n" : "");
}

std::string TranscriptWriter::exerciseLines(const Exercise& exercise)
{
    if (exercise.program.empty())
        return "";
    auto line = [](const char* key, const std::string& value) {
        std::string text = std::string("[exercise ") + key + "] ";
        for (char c : value)
            escapeInto(text, c, false, false);
        return text + "\n";
    };
    std::string lines =
        line("program", exercise.program) + line("title", exercise.title) + line("instructions", exercise.instructions);
    for (const std::string& answer : exercise.setup)
        lines += line("setup", answer);
    return lines + line("does", exercise.does) + line("values", exercise.fresh ? "fresh" : "fixed") +
           line("attempts", std::to_string(exercise.attempts));
}

std::string TranscriptWriter::predictionLine(const Prediction& prediction)
{
    std::string mistake = mistakeWord(prediction.mistake);
    std::string text = std::string(prediction.performed ? "[performed " : "[predicted ") +
                       std::to_string(prediction.after) + (prediction.right ? " right" : " wrong") +
                       (mistake.empty() ? "" : " " + mistake) + "] ";
    for (char c : prediction.said)
        escapeInto(text, c, false, false);
    return text + "\n";
}

std::string TranscriptWriter::mistakeWord(const std::string& name)
{
    std::string word;
    bool apart = false;
    for (char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
            if (apart && !word.empty())
                word += '-';
            apart = false;
            word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else {
            apart = true;
        }
    }
    return word;
}

void TranscriptWriter::add(const Transcript& transcript, const Entry& entry)
{
    switch (entry.kind) {
    case Entry::Kind::output:
        output(entry, transcript.text(entry), transcript.addresses(entry));
        break;
    case Entry::Kind::error:
        error(transcript.text(entry));
        break;
    case Entry::Kind::typed:
        typed(transcript.text(entry));
        break;
    case Entry::Kind::endOfInput:
        endOfInput();
        break;
    case Entry::Kind::interrupt:
        interrupt();
        break;
    }
    typing = entry.kind == Entry::Kind::typed && open;
}

std::string TranscriptWriter::take()
{
    std::string taken;
    taken.swap(text);
    return taken;
}

std::string TranscriptWriter::ending(const Ending& ending, const std::vector<Prediction>& predictions) const
{
    TranscriptWriter rest = *this;
    rest.text.clear();
    // An answer with no Enter that the session ends on was handed over by
    // Ctrl-D in mid-line: the program has it, and waits for more.
    if (rest.typing)
        rest.line += "^D";
    if (rest.open)
        rest.endLine("\\c");
    for (const Prediction& prediction : predictions)
        rest.text += predictionLine(prediction);
    return rest.text + Transcript::describe(ending) + "\n";
}

bool TranscriptWriter::typable(std::string_view answer)
{
    // As the kernel's: a terminal line holds 4095 bytes and its line end.
    const std::size_t lineLimit = 4095;
    std::size_t length = !answer.empty() && answer.back() == '\n' ? answer.size() - 1 : answer.size();
    if (length > lineLimit)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        auto byte = static_cast<unsigned char>(answer[i]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f)
            return false;
    }
    return true;
}

void TranscriptWriter::escapeInto(std::string& line, char c, bool typed, bool lineStart)
{
    auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '`' || (typed && c == '^') || (!typed && lineStart && (c == '!' || c == '$' || c == '[')))
        line += '\\';
    if (c == '\r') {
        line += "\\r";
    } else if (c != '\t' && (byte < 0x20 || byte > 0x7e)) {
        line += hexEscape(byte);
    } else {
        line += c;
    }
}

void TranscriptWriter::endLine(const char* mark)
{
    text += line;
    text += mark;
    text += '\n';
    line.clear();
    open = false;
    afterEnd = false;
}

void TranscriptWriter::output(const Entry& entry, std::string_view bytes, const std::vector<bool>& addresses)
{
    if (entry.terminalOnly && afterEnd) {
        endLine("");
        return;
    }
    // A line end of the program's own right after ^D must not read as
    // the terminal's: the ^D line ends without one.
    if (afterEnd && !bytes.empty() && bytes[0] == '\n')
        endLine("\\c");
    afterEnd = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\n') {
            endLine("");
            continue;
        }
        bool mark = !open && (c == '!' || c == '$' || c == '[');
        std::size_t end = !addresses.empty() || mark ? i : verbatimEnd(bytes, i, false);
        // A whole line of such bytes goes straight into the text.
        if (!open && end > i && end < bytes.size() && bytes[end] == '\n' && line.empty()) {
            text.append(bytes.data() + i, end - i);
            text += '\n';
            i = end;
            continue;
        }
        if (end > i && open) {
            line.append(bytes.data() + i, end - i);
            i = end - 1;
            continue;
        }
        escapeOutput(line, bytes, i, addresses, !open);
        open = true;
    }
}

void TranscriptWriter::error(std::string_view bytes)
{
    if (open)
        endLine("\\c");
    for (char c : bytes) {
        if (!open)
            line = "! ";
        open = true;
        if (c == '\n')
            endLine("");
        else
            escapeInto(line, c, false, false);
    }
    if (open)
        endLine("\\c");
}

void TranscriptWriter::typed(std::string_view bytes)
{
    bool enter = !bytes.empty() && bytes.back() == '\n';
    line += '`';
    std::size_t size = bytes.size() - (enter ? 1 : 0);
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t end = std::min(verbatimEnd(bytes, i, true), size);
        line.append(bytes.data() + i, end - i);
        if (end < size)
            escapeInto(line, bytes[end], true, false);
        i = end;
    }
    open = true;
    if (enter)
        endLine("");
}

void TranscriptWriter::endOfInput()
{
    // Text typed before ^D stands on the same line, right before it.
    if (!typing)
        line += '`';
    line += "^D";
    open = true;
    afterEnd = true;
}

void TranscriptWriter::interrupt()
{
    if (!typing)
        line += '`';
    endLine("^C");
}
