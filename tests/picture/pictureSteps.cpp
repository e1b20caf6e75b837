/*
 * Writes pictures as lines of text that compare equal from run to run, and replays a step file's
 * answers to get such lines from a program. pinnedLines drives the child, typing one answer for
 * each wait; once the run is over it picks the pictures in the pinned range and hands them to
 * pictureLine, with one Renaming for all of them so that an id keeps its letter. The other
 * functions tie lines to source: placeOf reads a place back from a line, placeFault looks at the
 * source line there, and marksIn works out where the marks' pictures stand.
 */
#include "pictureSteps.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <regex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "PipeChild.h"

namespace {

using nlohmann::json;

// A value as it stands in a line: quoted where it would not read as one.
std::string shownValue(const std::string& value)
{
    // These characters separate the pieces of a line. An empty value is quoted too, which tells a
    // cell holding "" from a free one, "_".
    bool plain = !value.empty() && value.find_first_of(" ;|()\"=@") == std::string::npos;
    return plain ? value : "\"" + value + "\"";
}

std::string place(const json& value)
{
    return value.is_null() ? "null" : std::to_string(value.get<long>());
}

const std::string& stringOf(const json& value)
{
    return value.get_ref<const std::string&>();
}

std::string joined(const std::vector<std::string>& words)
{
    if (words.empty())
        return "-";
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// The number of ids met so far picks the name: 0 gives a, 25 gives z, 26 gives aa and 27 gives ab.
// For 26 the first pass writes a and leaves n at 1; the test lowers it to 0, and the second pass
// puts another a in front.
std::string renamed(const std::string& id, Renaming& ids)
{
    auto found = ids.find(id);
    if (found != ids.end())
        return found->second;
    std::size_t n = ids.size();
    std::string name;
    do {
        name.insert(name.begin(), static_cast<char>('a' + n % 26));
        n /= 26;
    } while (n-- > 0);
    ids.emplace(id, name);
    return name;
}

// " from K" where a part's window of items does not start at index 0.
std::string windowStart(const json& items)
{
    // A part that is empty, or begins with an item drawn apart, has no index to start its window
    // from.
    if (items.empty() || items.front().contains("apart"))
        return "";
    const json& first = items.front().at("index");
    return first.is_number() && first != 0 ? " from " + place(first) : "";
}

std::string partLine(const json& part, Renaming& ids)
{
    const json& items = part.at("items");
    std::string line = stringOf(part.at("title")) + "[" + place(part.at("count")) + windowStart(items) + "]: ";
    std::vector<std::string> values;
    std::vector<std::string> names;
    for (const json& item : items) {
        std::string value = item.at("value").is_null() ? "_" : shownValue(stringOf(item.at("value")));
        if (item.contains("note")) {
            // An address differs from run to run, and build to build.
            const std::string& note = stringOf(item.at("note"));
            // Addresses share the map with node ids, so equal strings get the same letter. The
            // note is renamed before its item's id, which settles who gets the next free letter.
            value += "(" + (note.compare(0, 2, "0x") == 0 ? "address " + renamed(note, ids) : note) + ")";
        }
        if (item.value("apart", false))
            value.insert(0, "+");
        values.push_back(value);
        // Cells are known by their index; only nodes have ids to rename.
        if (stringOf(item.at("id")) != place(item.at("index")))
            names.push_back(renamed(stringOf(item.at("id")), ids));
    }
    std::vector<std::string> links;
    for (const json& link : part.at("links")) {
        std::string kind = stringOf(link.at("kind")) == "next" ? "" : stringOf(link.at("kind")) + ":";
        links.push_back(kind + place(link.at("from")) + ">" + place(link.at("to")));
    }
    std::vector<std::string> markers;
    for (const json& marker : part.at("markers")) {
        // The key's presence is enough; its value is not read.
        std::string shown = marker.contains("local") ? "*" : "";
        shown += stringOf(marker.at("name")) + "@" + place(marker.at("at"));
        if (marker.contains("label"))
            shown += "=\"" + stringOf(marker.at("label")) + "\"";
        markers.push_back(shown);
    }
    std::vector<std::string> facts;
    for (const json& fact : part.at("facts")) {
        std::string shown = stringOf(fact.at("name")) + "=" + shownValue(stringOf(fact.at("value")));
        if (fact.contains("label"))
            shown += "(\"" + stringOf(fact.at("label")) + "\")";
        facts.push_back(shown);
    }
    line += joined(values) + "; ";
    // This section is left out when no item is a node, while the others show "-" when empty.
    if (!names.empty())
        line += "ids " + joined(names) + "; ";
    return line + joined(links) + "; " + joined(markers) + "; " + joined(facts);
}

// The complete "wait" lines on standard error so far, counted as it
// grows: each pass reads on from where the one before stopped, so that a
// long run costs its length once and not once an answer.
class WaitCount {
public:
    // Each call must be given the same text, grown or unchanged, because scanned is a position in
    // it. A mark in the middle of a line is passed over and not counted.
    std::size_t in(const std::string& err)
    {
        for (std::size_t at; (at = err.find(mark, scanned)) != std::string::npos; scanned = at + mark.size()) {
            bool lineStart = at == 0 || err[at - 1] == '\n';
            if (lineStart && err.find('\n', at) == std::string::npos) {
                // Its line is not complete yet: the next pass looks again.
                scanned = at;
                return count;
            }
            if (lineStart)
                ++count;
        }
        // A mark may be coming in at the end.
        if (err.size() >= mark.size())
            scanned = std::max(scanned, err.size() - mark.size() + 1);
        return count;
    }

private:
    const std::string mark = "picture wait: ";
    std::size_t scanned = 0;
    std::size_t count = 0;
};

// Waits until the program has shown this many waits: it waits for the
// next answer.  False once it has ended, or does not get there in time.
bool shownWaits(PipeChild& child, WaitCount& waits, std::size_t count)
{
    // One deadline covers all the passes, so output other than the awaited wait does not extend
    // it.
    const auto deadline = std::chrono::steady_clock::now() + hangLimit;
    for (;;) {
        const std::string& err = child.waitForError(0, hangLimit);
        std::size_t size = err.size();
        if (waits.in(err) >= count)
            return true;
        auto left = timeLeft(deadline);
        // Text no longer than before means that nothing new came, so another pass could not find
        // more waits.
        if (left.count() <= 0 || child.waitForError(size + 1, left).size() == size)
            return false;
    }
}

}  // namespace

std::string pictureLine(const Shown& shown, Renaming& ids)
{
    if (shown.text.empty())
        return shown.kind + " (none)";
    json description = json::parse(shown.text);
    std::string line = shown.kind;
    // placeOf's pattern relies on this order: the step's words, what is waited for, then the
    // place.
    if (description.contains("step"))
        line += " \"" + stringOf(description.at("step")) + "\"";
    if (description.contains("waiting"))
        line += " for \"" + stringOf(description.at("waiting")) + "\"";
    if (description.contains("at"))
        line += " at " + stringOf(description.at("at").at("file")) + ":" + place(description.at("at").at("line"));
    if (description.contains("calls") && !description.at("calls").empty()) {
        std::string calls;
        for (const json& call : description.at("calls"))
            calls += (calls.empty() ? "" : " > ") + stringOf(call);
        line += " in " + calls;
    }
    for (const json& part : description.at("parts"))
        line += " | " + partLine(part, ids);
    return line;
}

std::optional<Place> placeOf(const std::string& line)
{
    // From step "k moves" at sort/a.cpp:48 in f(5) this takes sort/a.cpp and 48. Being anchored,
    // it steps over the quoted words whole, so an " at " inside them is not taken for the place.
    static const std::regex placed(R"(^\w+( "[^"]*")?( for "[^"]*")? at ([^ :]+):([0-9]+))");
    std::smatch found;
    if (!std::regex_search(line, found, placed))
        return std::nullopt;
    return Place{found[3], std::stoi(found[4])};
}

std::vector<Place> marksIn(const std::string& root, const std::string& file)
{
    std::ifstream in(root + "/" + file);
    std::vector<std::string> lines;
    // On a blank line the search gives npos, which min turns into the line's length, so substr
    // yields "" instead of throwing.
    for (std::string text; std::getline(in, text);)
        lines.push_back(text.substr(std::min(text.size(), text.find_first_not_of(' '))));
    std::vector<Place> marks;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        int number = static_cast<int>(k) + 1;
        if (lines[k].compare(0, 10, "SHOW_STEP(") == 0) {
            // Right after a call mark, a step shows the function's head.
            bool first = k > 0 && lines[k - 1].compare(0, 10, "SHOW_CALL(") == 0;
            marks.push_back({file, first ? number - 3 : number - 1});
        } else if (lines[k].compare(0, 10, "SHOW_WAIT(") == 0) {
            marks.push_back({file, number + 1});
        }
    }
    return marks;
}

std::string placeFault(const std::string& line, const std::string& root)
{
    std::optional<Place> place = placeOf(line);
    if (!place)
        return "";
    const std::string& file = place->file;
    long number = place->line;
    std::ifstream in(root + "/" + file);
    if (!in)
        return file + ": cannot be read";
    std::string text;
    // Lines count from 1. If the file runs out before the wanted one, the loop ends and the last
    // return reports it.
    for (long k = 0; k < number && std::getline(in, text); ++k)
        if (k + 1 == number) {
            std::size_t start = text.find_first_not_of(' ');
            std::string code = start == std::string::npos ? "" : text.substr(start);
            // Only a brace alone on its line counts as blank; "} else {" is accepted as code.
            bool blank = code.empty() || code == "{" || code == "}" || code.compare(0, 2, "//") == 0;
            bool mark = code.find("SHOW_") != std::string::npos || code.find("STEP_LOCAL") != std::string::npos;
            if (blank || mark) {
                std::string said = file + ":" + std::to_string(number);
                said += " is no statement: \"";
                said += code;
                said += '"';
                return said;
            }
            return "";
        }
    return file + ":" + std::to_string(number) + " is past the end of the file";
}

StepFile readStepFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    StepFile file;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // "> 3" is the answer 3, and a lone ">" an empty answer. The two kinds go to separate
        // lists, so "<" answers are sent first wherever they stand in the file.
        if (line.compare(0, 2, "< ") == 0 || line == "<")
            file.before.push_back(line.size() > 2 ? line.substr(2) : "");
        else if (line.compare(0, 2, "> ") == 0 || line == ">")
            file.pinned.push_back(line.size() > 2 ? line.substr(2) : "");
        else
            file.lines.push_back(line);
    }
    return file;
}

std::vector<std::string> pinnedLines(const std::string& program, const StepFile& file)
{
    std::vector<std::string> answers = file.before;
    answers.insert(answers.end(), file.pinned.begin(), file.pinned.end());
    if (runHung())
        throw Hung("not run: an earlier run hung");
    PipeChild child(program, picturedSetup());
    WaitCount waited;
    std::size_t sent = 0;
    // Answer k goes out only after wait k has been shown. If the program ends or stalls first, the
    // rest stay unsent.
    for (; sent < answers.size() && shownWaits(child, waited, sent + 1); ++sent)
        child.send(answers[sent] + "\n");
    Outcome outcome = child.finishWhileWriting(hangLimit);
    std::vector<Shown> shown = takePictures(outcome.err);
    // Noted before the throws below, so that later runs are refused.
    if (outcome.flooded || outcome.timedOut)
        hangSeen();
    if (outcome.flooded)
        throw Hung("it showed pictures without end");
    if (outcome.timedOut)
        throw Hung(pictureHangReport(outcome, shown) + "\n  answers sent: " + std::to_string(sent) + " of " +
                   std::to_string(answers.size()));
    // From the wait for the first pinned answer to the wait after the last.
    std::size_t firstWait = file.before.size();
    std::size_t lastWait = answers.size();
    std::vector<std::string> lines;
    // Filled only by pinned pictures, so their letters start at a whatever came before.
    Renaming ids;
    std::size_t waits = 0;
    for (const Shown& each : shown) {
        bool isWait = each.kind == "wait";
        if (isWait)
            ++waits;
        // A wait has its own index from 0, any other picture the number of waits before it. With
        // one "<" and two ">" answers the range is 1 to 3: waits 1, 2 and 3 are pinned, and so are
        // the steps with 2 or 3 waits before them, which are those that follow the pinned answers.
        std::size_t wait = isWait ? waits - 1 : waits;
        // With no answers at all, what comes before the first wait.
        bool pinned =
            isWait ? wait >= firstWait && wait <= lastWait : (wait > firstWait || answers.empty()) && wait <= lastWait;
        if (pinned)
            lines.push_back(pictureLine(each, ids));
    }
    return lines;
}
