/*
 * Runs a program over piped input, separates the picture lines from the rest of its standard error
 * and parses their JSON into plain strings that tests compare. picturesOver makes the run;
 * pictureAfter keeps its last picture, and the two expect functions check pictures against rows or
 * against the words of their steps. A hang is noted with hangSeen and asked for with runHung, so
 * later runs are refused instead of costing the limit again.
 */
#include "pictureReading.h"

#include <algorithm>
#include <chrono>
#include <regex>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "endsWith.h"

namespace {

using nlohmann::json;

std::string numberText(const json& value)
{
    return value.is_null() ? "null" : std::to_string(value.get<int>());
}

PicturePart partOf(const json& description)
{
    PicturePart part;
    part.shape = description.at("shape").get<std::string>();
    part.title = description.at("title").get<std::string>();
    part.count = description.at("count").get<int>();
    // Only this key and an item's note may be absent here; the other reads go through at(), which
    // throws, so a malformed part does not pass as a blank one.
    if (description.contains("columns"))
        part.columns = description.at("columns").get<int>();
    // front() must not be called on an empty array, so a part without items keeps first at 0.
    if (!description.at("items").empty())
        part.first = description.at("items").front().at("index").get<int>();
    for (const json& item : description.at("items")) {
        // An empty cell's value is null, and reads as no text.
        const json& value = item.at("value");
        part.values.push_back(value.is_null() ? "" : value.get<std::string>());
        part.notes.push_back(item.value("note", ""));
    }
    for (const json& link : description.at("links")) {
        const auto& kind = link.at("kind").get_ref<const std::string&>();
        part.links.push_back((kind == "next" ? "" : kind + " ") + numberText(link.at("from")) + ">" +
                             numberText(link.at("to")));
    }
    for (const json& marker : description.at("markers"))
        part.markers.push_back(marker.at("name").get<std::string>() + "@" + numberText(marker.at("at")));
    for (const json& fact : description.at("facts"))
        part.facts.push_back(fact.at("name").get<std::string>() + ": " + fact.at("value").get<std::string>());
    return part;
}

}  // namespace

const PicturePart& Picture::part(const std::string& title) const
{
    for (const PicturePart& each : parts)
        if (each.title == title)
            return each;
    // After a hang there is no picture, and the hang has been reported.
    if (!runHung())
        ADD_FAILURE() << "the picture has no part " << title;
    // Static, so that the reference returned outlives the call; a found part's reference lasts
    // only as long as this picture's parts.
    static const PicturePart none;
    return none;
}

std::vector<Shown> takePictures(std::string& err)
{
    std::vector<Shown> shown;
    std::string rest;
    const std::string mark = "picture ";
    std::size_t at = 0;
    while (at < err.size()) {
        std::size_t end = err.find('\n', at);
        end = end == std::string::npos ? err.size() : end + 1;
        std::string line = err.substr(at, end - at);
        std::size_t colon = line.find(": ");
        // "picture end: {}" and its newline make 16 characters with the colon at 11: the kind is
        // the 3 characters from 8, "end", and the text the 2 from 13, "{}". The first ": " ends
        // the kind, so those inside the JSON do no harm. A last line cut off before its newline
        // stays in the rest.
        if (line.compare(0, mark.size(), mark) == 0 && colon != std::string::npos && line.back() == '\n')
            shown.push_back(
                {line.substr(mark.size(), colon - mark.size()), line.substr(colon + 2, line.size() - colon - 3)});
        else
            rest += line;
        at = end;
    }
    err = rest;
    return shown;
}

Picture readPicture(const std::string& text)
{
    Picture picture;
    if (text.empty())
        return picture;
    // Throws nlohmann::json::parse_error, naming the place, for text that
    // is not JSON: an unescaped quote or control character, a bracket left
    // open, text after the value.
    json description = json::parse(text);
    picture.drawn = true;
    picture.program = description.at("program").get<std::string>();
    picture.step = description.value("step", "");
    for (const json& part : description.at("parts"))
        picture.parts.push_back(partOf(part));
    return picture;
}

PipeChild::Setup picturedSetup()
{
    PipeChild::Setup setup;
    setup.outputCap = std::size_t{256} << 20;
    return setup;
}

std::string pictureHangReport(const Outcome& got, const std::vector<Shown>& shown)
{
    return hangReport(got) + "\n  the last picture it showed: " + (shown.empty() ? "none" : shown.back().kind);
}

// The result has at least one element: a run that went wrong gives a single undrawn picture, so
// pictureAfter can take the last one without a check.
std::vector<Picture> picturesOver(const std::string& program, const std::string& input)
{
    if (runHung()) {
        ADD_FAILURE() << "not run: an earlier run of " << program << " hung";
        return {Picture{}};
    }
    PipeChild child(program, picturedSetup());
    child.send(input);
    Outcome outcome = child.finishWhileWriting(hangLimit);
    // This also strips the pictures from outcome.err, so the outcome stored below holds only the
    // rest of standard error.
    std::vector<Shown> shown = takePictures(outcome.err);
    if (outcome.timedOut || outcome.flooded)
        hangSeen();
    // A run can fail in more than one way; the first that applies is reported, and a missing "end"
    // picture counts only if the run was not stopped.
    std::string wrong = outcome.flooded    ? "it showed pictures without end"
                        : outcome.timedOut ? pictureHangReport(outcome, shown)
                        : shown.empty() || shown.back().kind != "end"
                            ? "no last picture on standard error: " + outcome.err
                            : "";
    if (!wrong.empty())
        ADD_FAILURE() << wrong;
    std::vector<Picture> pictures;
    if (wrong.empty())
        for (const Shown& each : shown)
            pictures.push_back(readPicture(each.text));
    else
        pictures.emplace_back();
    // Only the last picture carries the outcome; those before it keep a default one.
    pictures.back().outcome = outcome;
    return pictures;
}

Picture pictureAfter(const std::string& program, const std::string& input)
{
    return picturesOver(program, input).back();
}

void expectWordsNameCellsAsLabelled(const std::string& program, const std::string& input)
{
    // In "array[3] is cleared" this finds the title "array" and the index 3; if the part's window
    // starts at 2, that is its shown item 1.
    const std::regex named(R"(([A-Za-z_]\w*)\[(-?\d+)\])");
    int namedCells = 0;
    for (const Picture& picture : picturesOver(program, input)) {
        for (std::sregex_iterator match(picture.step.begin(), picture.step.end(), named), end; match != end; ++match) {
            SCOPED_TRACE("step \"" + picture.step + "\"");
            const PicturePart& part = picture.part((*match)[1]);
            const int index = std::stoi((*match)[2]);
            const int shown = index - part.first;
            // Ends the whole check, since the cell is outside the window. A title that names no
            // part ends here too, its notes being empty.
            ASSERT_TRUE(shown >= 0 && shown < static_cast<int>(part.notes.size())) << "cell " << index << " not drawn";
            for (std::size_t k = 0; k < part.notes.size(); ++k)
                EXPECT_EQ(part.notes[k], std::to_string(part.first + static_cast<int>(k)));
            // The "@" belongs to the ending looked for: without it a marker at cell 13 would pass
            // for one at cell 3.
            const std::string at = "@" + std::to_string(index);
            EXPECT_TRUE(std::any_of(part.markers.begin(), part.markers.end(),
                                    [&at](const std::string& marker) { return endsWith(marker, at); }))
                << "no marker at cell " << index;
            ++namedCells;
        }
    }
    // Without this, a session whose steps name no cell would pass with nothing checked.
    EXPECT_GT(namedCells, 0) << "no step names a cell";
}

void expectPictures(const std::string& program, const std::string& title, const std::vector<PictureCase>& cases)
{
    for (const PictureCase& row : cases) {
        SCOPED_TRACE(row.name);
        Picture picture = pictureAfter(program, row.input);
        if (runHung())
            return;
        const PicturePart& part = picture.part(title);
        EXPECT_EQ(part.values, row.values);
        EXPECT_EQ(part.links, row.links);
        EXPECT_EQ(part.markers, row.markers);
        EXPECT_EQ(part.facts, row.facts);
    }
}

Texts cells(const Texts& used, int capacity)
{
    // cells({"5"}, 3) gives "5", "", "". A longer list is cut to capacity, which must not be
    // negative.
    Texts values = used;
    values.resize(static_cast<std::size_t>(capacity));
    return values;
}
