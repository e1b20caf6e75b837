/*
 * Runs a program over piped input, separates the picture lines from the rest of its standard
 * error, and turns the JSON of the last picture into plain structures that a test can compare.
 * pictureAfter takes the whole path: it runs the child, has takePictures split the error text, and
 * has readPicture parse the final picture. expectPictures does this for a list of cases and
 * compares one part of each. A run that hangs or floods is noted with hangSeen, and runHung is
 * asked before the next program is started.
 */
#include "pictureReading.h"

#include <chrono>
#include <stdexcept>

#include <gtest/gtest.h>

#include "json.h"

namespace {

// The cast keeps the decimals out: std::to_string of the double 2 would give "2.000000", not "2".
std::string numberText(const Json& value)
{
    return value.kind == Json::Kind::null ? "null" : std::to_string(static_cast<int>(value.number));
}

PicturePart partOf(const Json& json)
{
    PicturePart part;
    part.shape = json["shape"].text;
    part.title = json["title"].text;
    part.count = static_cast<int>(json["count"].number);
    // The lookup throws for a missing member, so an optional one is asked for with has first;
    // without it columns stays 0.
    if (json.has("columns"))
        part.columns = static_cast<int>(json["columns"].number);
    for (const Json& item : json["items"].elements) {
        part.values.push_back(item["value"].text);
        // An item without a note still adds "", so that notes[i] belongs to values[i].
        part.notes.push_back(item.has("note") ? item["note"].text : "");
    }
    for (const Json& link : json["links"].elements) {
        std::string kind = link["kind"].text == "next" ? "" : link["kind"].text + " ";
        part.links.push_back(kind + numberText(link["from"]) + ">" + numberText(link["to"]));
    }
    for (const Json& marker : json["markers"].elements)
        part.markers.push_back(marker["name"].text + "@" + numberText(marker["at"]));
    for (const Json& fact : json["facts"].elements)
        part.facts.push_back(fact["name"].text + ": " + fact["value"].text);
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
    // Returned by reference, so it has to outlive the call.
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
        // One past the line end, so that the rest keeps its line ends; an unfinished last line
        // runs to the end of err.
        end = end == std::string::npos ? err.size() : end + 1;
        std::string line = err.substr(at, end - at);
        // In "picture end: {}" with its line end, the colon is at 11 of 16 characters: the kind is
        // the 3 from 8, the text the 2 from 13.
        std::size_t colon = line.find(": ");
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
    Json json = Json::parse(text);
    picture.drawn = true;
    picture.program = json["program"].text;
    if (json.has("step"))
        picture.step = json["step"].text;
    for (const Json& part : json["parts"].elements)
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

Picture pictureAfter(const std::string& program, const std::string& input)
{
    if (runHung()) {
        ADD_FAILURE() << "not run: an earlier run of " << program << " hung";
        return Picture{};
    }
    PipeChild child(program, picturedSetup());
    child.send(input);
    Outcome outcome = child.finishWhileWriting(hangLimit);
    // This also cuts the pictures out of outcome.err, so the outcome stored below holds the
    // program's own errors alone.
    std::vector<Shown> shown = takePictures(outcome.err);
    if (outcome.timedOut || outcome.flooded)
        hangSeen();
    std::string wrong = outcome.flooded    ? "it showed pictures without end"
                        : outcome.timedOut ? pictureHangReport(outcome, shown)
                        : shown.empty() || shown.back().kind != "end"
                            ? "no last picture on standard error: " + outcome.err
                            : "";
    if (!wrong.empty())
        ADD_FAILURE() << wrong;
    // With nothing wrong, shown has at least one picture and the last is the "end" one.
    Picture picture = wrong.empty() ? readPicture(shown.back().text) : Picture{};
    picture.outcome = outcome;
    return picture;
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
    Texts values = used;
    // The added strings are "", the form of a free cell: two used values and capacity 4 give two
    // values and two "".
    values.resize(static_cast<std::size_t>(capacity));
    return values;
}
