#include "pictureReading.h"

#include <chrono>
#include <stdexcept>

#include <gtest/gtest.h>

#include "json.h"

namespace {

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
    if (json.has("columns"))
        part.columns = static_cast<int>(json["columns"].number);
    for (const Json& item : json["items"].elements) {
        part.values.push_back(item["value"].text);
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
    ADD_FAILURE() << "the picture has no part " << title;
    static const PicturePart none;
    return none;
}

Picture pictureAfter(const std::string& program, const std::string& input)
{
    Picture picture;
    Child child(program);
    child.send(input);
    picture.outcome = child.finish(std::chrono::seconds(20));
    const std::string mark = "picture: ";
    std::size_t at = picture.outcome.err.rfind(mark);
    if (at == std::string::npos || (at > 0 && picture.outcome.err[at - 1] != '\n')) {
        ADD_FAILURE() << "no picture on standard error: " << picture.outcome.err;
        return picture;
    }
    std::string text = picture.outcome.err.substr(at + mark.size());
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    picture.outcome.err.erase(at);
    if (text.empty())
        return picture;
    Json json = Json::parse(text);
    picture.drawn = true;
    picture.program = json["program"].text;
    for (const Json& part : json["parts"].elements)
        picture.parts.push_back(partOf(part));
    return picture;
}

void expectPictures(const std::string& program, const std::string& title, const std::vector<PictureCase>& cases)
{
    for (const PictureCase& row : cases) {
        SCOPED_TRACE(row.name);
        Picture picture = pictureAfter(program, row.input);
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
    values.resize(static_cast<std::size_t>(capacity));
    return values;
}
