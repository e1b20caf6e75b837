#include "TranscriptWriter.h"

#include "hexEscape.h"

std::string TranscriptWriter::header(const std::string& command, bool piped)
{
    return (command.empty() ? "" : "$ " + command + "\n") + (piped ? "[piped]\n" : "");
}

void TranscriptWriter::add(const Step& step)
{
    switch (step.kind) {
    case Step::Kind::output:
        output(step);
        break;
    case Step::Kind::error:
        error(step);
        break;
    case Step::Kind::typed:
        typed(step);
        break;
    case Step::Kind::endOfInput:
        endOfInput();
        break;
    case Step::Kind::interrupt:
        interrupt();
        break;
    }
    typing = step.kind == Step::Kind::typed && open;
}

std::string TranscriptWriter::take()
{
    std::string taken;
    taken.swap(text);
    return taken;
}

std::string TranscriptWriter::ending(const Ending& ending) const
{
    TranscriptWriter rest = *this;
    rest.text.clear();
    if (rest.open)
        rest.endLine("\\c");
    return rest.text + Transcript::describe(ending) + "\n";
}

bool TranscriptWriter::typable(const std::string& answer)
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
    text += line + mark + "\n";
    line.clear();
    open = false;
    afterEnd = false;
}

void TranscriptWriter::output(const Step& step)
{
    if (step.terminalOnly && afterEnd) {
        endLine("");
        return;
    }
    // A line end of the program's own right after ^D must not read as
    // the terminal's: the ^D line ends without one.
    if (afterEnd && !step.text.empty() && step.text[0] == '\n')
        endLine("\\c");
    afterEnd = false;
    for (std::size_t i = 0; i < step.text.size(); ++i) {
        char c = step.text[i];
        if (c == '\n') {
            endLine("");
            continue;
        }
        bool address = i < step.address.size() && step.address[i];
        if (address && (i == 0 || !step.address[i - 1]))
            line += "\\{";
        escapeInto(line, c, false, !open && !address);
        open = true;
        if (address && (i + 1 == step.text.size() || !step.address[i + 1]))
            line += "\\}";
    }
}

void TranscriptWriter::error(const Step& step)
{
    if (open)
        endLine("\\c");
    for (char c : step.text) {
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

void TranscriptWriter::typed(const Step& step)
{
    bool enter = !step.text.empty() && step.text.back() == '\n';
    line += '`';
    for (std::size_t i = 0; i + (enter ? 1 : 0) < step.text.size(); ++i)
        escapeInto(line, step.text[i], true, false);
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
