#include "manExamples.h"

#include <fstream>
#include <sstream>

#include "Transcript.h"

namespace {

// A line of roff as it shows on the screen, with the part set in bold.
struct Shown {
    std::string text;
    std::string bold;  // the last bold text of the line
    std::size_t boldAt = std::string::npos;
};

const std::vector<std::pair<std::string, std::string>> glyphs = {{"aq", "'"}, {"dq", "\""}, {"rs", "\\"}, {"ti", "~"},
                                                                 {"ha", "^"}, {"ga", "`"},  {"bu", "*"}};

// What the escape at roff[i], after its backslash, shows; i moves to its
// last character.  \& and \c show nothing.
std::string glyph(const std::string& roff, std::size_t& i)
{
    char e = roff[i];
    if (e == 'e')
        return "\\";
    if (e == '-' || e == ' ')
        return std::string(1, e);
    if (e != '(' || i + 2 >= roff.size())
        return "";
    std::string name = roff.substr(i + 1, 2);
    i += 2;
    for (const auto& entry : glyphs)
        if (entry.first == name)
            return entry.second;
    return "";
}

Shown shown(const std::string& roff)
{
    Shown line;
    bool bold = false;
    for (std::size_t i = 0; i < roff.size(); ++i) {
        std::string text(1, roff[i]);
        if (roff[i] == '\\' && i + 2 < roff.size() && roff[i + 1] == 'f') {
            i += 2;
            bold = roff[i] == 'B';
            if (bold)
                line.bold.clear(), line.boldAt = line.text.size();
            continue;
        }
        if (roff[i] == '\\' && i + 1 < roff.size())
            text = glyph(roff, ++i);
        line.text += text;
        if (bold)
            line.bold += text;
    }
    return line;
}

// One command of a block and the screen lines after it; the last of them
// has no line end (the shell's next prompt follows it on the same line).
struct Command {
    std::string command;
    std::vector<Shown> lines;
};

std::vector<Command> commands(const std::vector<std::string>& block)
{
    std::vector<Command> runs;
    for (const std::string& roff : block) {
        Shown line = shown(roff);
        std::size_t prompt = line.text.rfind("$ ");
        if (line.boldAt != std::string::npos && prompt != std::string::npos && prompt + 2 == line.boldAt) {
            if (!runs.empty())
                runs.back().lines.push_back({line.text.substr(0, prompt), "", std::string::npos});
            runs.push_back({line.bold, {}});
            continue;
        }
        if (!runs.empty())
            runs.back().lines.push_back(line);
    }
    // A block ends at the shell's prompt, alone or after output with no line end.
    if (!runs.empty() && !runs.back().lines.empty()) {
        Shown& last = runs.back().lines.back();
        if (last.boldAt == std::string::npos && !last.text.empty() && last.text.back() == '$')
            last.text.pop_back();
    }
    return runs;
}

// printf's format as the shell hands it over: 'FMT' with \n, \t and \\.
bool printfInput(const std::string& command, const std::string& program, std::string& input)
{
    const std::string start = "printf '";
    const std::string end = "' | " + program;
    if (command.compare(0, start.size(), start) != 0 || command.size() < start.size() + end.size() ||
        command.compare(command.size() - end.size(), end.size(), end) != 0)
        return false;
    std::string format = command.substr(start.size(), command.size() - start.size() - end.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '\\' || i + 1 >= format.size()) {
            input += format[i];
            continue;
        }
        char e = format[++i];
        input += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    }
    return true;
}

// The screen lines in the transcript's form: a line that ends in bold is a
// prompt and its answer; the last line has no line end.
std::string screenLines(const std::vector<Shown>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Shown& line = lines[i];
        if (line.boldAt != std::string::npos && line.boldAt + line.bold.size() == line.text.size())
            text += Transcript::escaped(line.text.substr(0, line.boldAt), false) + "`" +
                    Transcript::escaped(line.bold, true) + "\n";
        else if (i + 1 < lines.size())
            text += Transcript::escaped(line.text, false) + "\n";
        else if (!line.text.empty())
            text += Transcript::escaped(line.text, false) + "\\c\n";
    }
    return text;
}

// The lines of each .EX block of the EXAMPLES section.
std::vector<std::vector<std::string>> blocksOf(std::istream& page)
{
    std::vector<std::vector<std::string>> blocks;
    bool inExamples = false;
    bool inBlock = false;
    std::string roff;
    while (std::getline(page, roff)) {
        if (roff.compare(0, 3, ".SH") == 0)
            inExamples = roff == ".SH EXAMPLES";
        else if (inExamples && roff.compare(0, 3, ".EX") == 0)
            blocks.emplace_back(), inBlock = true;
        else if (inExamples && roff.compare(0, 3, ".EE") == 0)
            inBlock = false;
        else if (inBlock && roff.compare(0, 3, ".ta") != 0 && roff.compare(0, 3, ".DT") != 0)
            blocks.back().push_back(roff);
    }
    return blocks;
}

// One command as a transcript; false if it is no command the examples run.
bool transcriptOf(const Command& run, const std::string& program, Example& example)
{
    std::string input;
    // The driver starts every program with address-space randomisation
    // off, as this command does.
    const std::string fixedAddresses = "setarch \"$(uname -m)\" -R ";
    if (run.command == program || run.command == fixedAddresses + program) {
        example.transcript = "$ " + program + "\n" + screenLines(run.lines);
        return true;
    }
    if (!printfInput(run.command, program, input))
        return false;
    example.atTerminal = false;
    std::istringstream answers(input);
    std::string answer;
    while (std::getline(answers, answer))
        example.transcript += "`" + Transcript::escaped(answer, true) + "\n";
    example.transcript += screenLines(run.lines);
    return true;
}

}  // namespace

std::vector<Example> manExamples(const std::string& page, const std::string& program, std::string& problem)
{
    std::ifstream file(page);
    if (!file) {
        problem = "cannot read " + page;
        return {};
    }
    std::vector<std::vector<std::string>> blocks = blocksOf(file);
    std::vector<Example> examples;
    std::string name = page.substr(page.rfind('/') + 1);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        std::vector<Command> runs = commands(blocks[b]);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            if (runs[r].command == "echo $?")
                continue;
            Example example;
            example.name = name + ", example " + std::to_string(b + 1) + ": $ " + runs[r].command;
            if (!transcriptOf(runs[r], program, example)) {
                problem = example.name + ": not a command the examples can run";
                return {};
            }
            std::string status;
            if (r + 1 < runs.size() && runs[r + 1].command == "echo $?" && !runs[r + 1].lines.empty())
                status = runs[r + 1].lines[0].text;
            example.anyEnding = status.empty();
            example.transcript += "[exit " + (status.empty() ? std::string("0") : status) + "]\n";
            example.anyAddress = example.transcript.find("0x") != std::string::npos;
            examples.push_back(example);
        }
    }
    if (examples.empty())
        problem = page + " has no example session";
    return examples;
}
