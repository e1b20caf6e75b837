#include "ResultsCsv.h"

#include <vector>

namespace {

// A cell as RFC 4180 writes it.  One that a spreadsheet would take for a
// formula (its first character =, +, -, @, a tab or a CR) is made text by
// a leading apostrophe, so that a file name cannot run one.
std::string cell(const std::string& text)
{
    std::string value = !text.empty() && std::string("=+-@\t\r").find(text[0]) != std::string::npos ? "'" + text : text;
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (char c : value)
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    return quoted + "\"";
}

std::string row(const std::vector<std::string>& cells)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i > 0 ? "," : "") + cell(cells[i]);
    return line + "\r\n";
}

// A score as a percentage with one decimal at most: "83.3", "100".
std::string percent(int right, int asked)
{
    if (asked == 0)
        return "";
    long tenths = (1000L * right + asked / 2) / asked;
    return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "");
}

}  // namespace

std::string resultsCsv(const ClassResults& results)
{
    std::vector<std::string> header = {"learner", "right", "asked", "score"};
    for (const ClassResults::Question& question : results.questions())
        header.push_back(question.name());
    header.emplace_back("note");
    std::string csv = row(header);
    for (const ClassResults::Learner& learner : results.learners()) {
        std::vector<std::string> cells = {learner.file, std::to_string(learner.right), std::to_string(learner.asked),
                                          percent(learner.right, learner.asked)};
        for (int mark : learner.marks)
            cells.push_back(mark < 0 ? "" : std::to_string(mark));
        cells.emplace_back("");
        csv += row(cells);
    }
    for (const ClassResults::Apart& apart : results.apart()) {
        std::vector<std::string> cells(header.size());
        cells.front() = apart.file;
        cells.back() = "not scored: " + apart.why;
        csv += row(cells);
    }
    return csv;
}
