// The verdicts recomputed from the pictures at the edges that matter: a
// TEXT that cannot be read, fields or parts that are not the ones asked,
// a window, a ring of one, cells whose values hold blanks, a node made.  That the judge
// agrees with the page's script on real pictures is web/tests/judgeAgreement_test.mjs's.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Judge.h"

using nlohmann::json;

namespace {

struct Case {
    std::string name;
    std::string text;
    std::optional<Judgement> expected;
};

const std::optional<Judgement> unjudged;
const std::optional<Judgement> right = Judgement{true, ""};
std::optional<Judgement> wrong(const std::string& mistake = "")
{
    return Judgement{false, mistake};
}

void expectJudged(const std::vector<Case>& cases, const json& before, const json& after, bool steps)
{
    for (const Case& each : cases) {
        const std::optional<Judgement> got =
            steps ? Judge::step(before, after, each.text) : Judge::prediction(before, after, each.text);
        ASSERT_EQ(got.has_value(), each.expected.has_value()) << each.name;
        if (got) {
            EXPECT_EQ(got->right, each.expected->right) << each.name;
            EXPECT_EQ(got->mistake, each.expected->mistake) << each.name;
        }
    }
}

// A list 1 3 before 5 is added at its end.
const json listBefore = json::parse(R"({"parts":[{"shape":"chain","title":"list","count":2,
  "items":[{"index":0,"id":"a","value":"1"},{"index":1,"id":"b","value":"3"}],
  "links":[{"from":0,"to":1,"kind":"next"},{"from":1,"to":null,"kind":"next"}],
  "markers":[{"name":"head","at":0}]}]})");
const json listAfter = json::parse(R"({"parts":[{"shape":"chain","title":"list","count":3,
  "items":[{"index":0,"id":"a","value":"1"},{"index":1,"id":"b","value":"3"},{"index":2,"id":"c","value":"5"}],
  "links":[{"from":0,"to":1,"kind":"next"},{"from":1,"to":2,"kind":"next"},{"from":2,"to":null,"kind":"next"}],
  "markers":[{"name":"head","at":0}]}]})");

}  // namespace

TEST(Judge, PredictionIsRightOnlyAsTheProgramHoldsIt)
{
    expectJudged(
        {
            {"right", R"([{"title":"list","values":["1","3","5"],"markers":[{"name":"head","at":0}]}])", right},
            {"a value wrong", R"([{"title":"list","values":["1","5","3"],"markers":[{"name":"head","at":0}]}])",
             wrong()},
            {"head moved", R"([{"title":"list","values":["1","3","5"],"markers":[{"name":"head","at":2}]}])", wrong()},
            {"unchanged from the form as filled",
             R"([{"title":"list","values":["1","3"],"markers":[{"name":"head","at":0}]}])", unjudged},
            {"the old values, the head moved",
             R"([{"title":"list","values":["1","3"],"markers":[{"name":"head","at":1}]}])", wrong()},
            {"the old form of the line", "list: 1 3 5; head=1", unjudged},
            {"not JSON's whole", R"([{"title":"list","values":["1","3","5"],"markers":[]})", unjudged},
            {"a number for a value", R"([{"title":"list","values":[1,3,5],"markers":[{"name":"head","at":0}]}])",
             unjudged},
            {"a place that is no index",
             R"([{"title":"list","values":["1","3","5"],"markers":[{"name":"head","at":"0"}]}])", unjudged},
            // Left out, a part or a marker would be spared its differences.
            {"no parts", "[]", unjudged},
            {"the marker left out", R"([{"title":"list","values":["1","3","5"],"markers":[]}])", unjudged},
            {"another part", R"([{"title":"queue","values":["1","3","5"],"markers":[{"name":"head","at":0}]}])",
             unjudged},
        },
        listBefore, listAfter, false);
    // The right answer in the TEXT's own form, for a report to show.
    EXPECT_EQ(Judge::rightPrediction(listBefore, listAfter),
              R"([{"title":"list","values":["1","3","5"],"markers":[{"name":"head","at":0}]}])");
    // An answer that changed nothing asked nothing.
    EXPECT_FALSE(Judge::rightPrediction(listAfter, listAfter));
    EXPECT_FALSE(Judge::prediction(listAfter, listAfter,
                                   R"([{"title":"list","values":["1","3","5"],"markers":[{"name":"head","at":0}]}])"));
}

TEST(Judge, PredictionOfCellsWithBlanksAndFreeCells)
{
    // greeter's texts hold blanks; a cell that holds none is null, and
    // free cells after the last used are no part of the prediction.
    const json before = json::parse(R"({"parts":[{"shape":"cells","title":"texts","count":4,
      "items":[{"index":0,"id":"0","value":null},{"index":1,"id":"1","value":null},{"index":2,"id":"2","value":null},
               {"index":3,"id":"3","value":null}],"links":[],"markers":[]}]})");
    const json after = json::parse(R"({"parts":[{"shape":"cells","title":"texts","count":4,
      "items":[{"index":0,"id":"0","value":"How are"},{"index":1,"id":"1","value":null},{"index":2,"id":"2","value":"you, Ann"},
               {"index":3,"id":"3","value":null}],"links":[],"markers":[]}]})");
    expectJudged(
        {
            {"right", R"([{"title":"texts","values":["How are",null,"you, Ann"],"markers":[]}])", right},
            {"with the free cell after",
             R"([{"title":"texts","values":["How are",null,"you, Ann",null],"markers":[]}])", right},
            {"split at the blank", R"([{"title":"texts","values":["How","are","you, Ann"],"markers":[]}])", wrong()},
            {"the empty cell left out", R"([{"title":"texts","values":["How are","you, Ann"],"markers":[]}])", wrong()},
        },
        before, after, false);
}

TEST(Judge, PredictionOfALongListAsksOnlyItsWindow)
{
    // 60 nodes, 50 drawn from the head; "last" stands past them, and a
    // part whose window starts later is not predicted at all.
    json before = json::parse(R"({"parts":[{"shape":"chain","title":"list","count":60,"items":[],"links":[],
      "markers":[{"name":"head","at":0},{"name":"last","at":59}]},
      {"shape":"cells","title":"later","count":100,"items":[{"index":50,"id":"50","value":"1"}],"links":[],"markers":[]}]})");
    for (int at = 0; at < 50; ++at)
        before["parts"][0]["items"].push_back(
            {{"index", at}, {"id", "n" + std::to_string(at)}, {"value", std::to_string(at)}});
    json after = before;
    after["parts"][0]["items"][0]["value"] = "x";
    after["parts"][1]["items"][0]["value"] = "2";
    json values = json::array();
    for (int at = 0; at < 50; ++at)
        values.push_back(at == 0 ? "x" : std::to_string(at));
    const json part = {{"title", "list"}, {"values", values}, {"markers", {{{"name", "head"}, {"at", 0}}}}};
    expectJudged(
        {
            {"the window's values", json::array({part}).dump(), right},
            {"the marker past the window",
             [&] {
                 json asked = part;
                 asked["markers"].push_back({{"name", "last"}, {"at", 59}});
                 return json::array({asked}).dump();
             }(),
             unjudged},
            {"the later part",
             [&] {
                 return json::array({part, {{"title", "later"}, {"values", {"2"}}, {"markers", json::array()}}}).dump();
             }(),
             unjudged},
        },
        before, after, false);
}

namespace {

// One record, ann, linked to itself, and bob made apart: the step points
// bob's next at ann, closing the ring; then rear moves to bob.
const json ringBefore = json::parse(R"({"parts":[{"shape":"ring","title":"ring","count":1,
  "items":[{"index":0,"id":"a","value":"ann"},{"index":1,"id":"b","value":"bob","apart":true}],
  "links":[{"from":0,"to":0,"kind":"next"},{"from":1,"to":null,"kind":"next"}],
  "markers":[{"name":"first","at":0},{"name":"rear","at":0},{"name":"node","at":1,"local":true}]}]})");
const json ringAfter = json::parse(R"({"parts":[{"shape":"ring","title":"ring","count":1,
  "items":[{"index":0,"id":"a","value":"ann"},{"index":1,"id":"b","value":"bob","apart":true}],
  "links":[{"from":0,"to":0,"kind":"next"},{"from":1,"to":0,"kind":"next"}],
  "markers":[{"name":"first","at":0},{"name":"rear","at":0},{"name":"node","at":1,"local":true}]}]})");

// The fields of the step, right, with those given in place.
std::string answer(const json& given, const json& right)
{
    json fields = right;
    fields.update(given);
    return json({{"step", 1}, {"fields", fields}}).dump();
}

}  // namespace

TEST(Judge, StepOnARingOfOne)
{
    const json asked = {{"marker:first", "0"}, {"marker:rear", "0"}, {"marker:node", "1"},
                        {"link:0", "0"},       {"link:1", "0"},      {"free", ""}};
    const auto step = [&](const json& given) { return answer(given, asked); };
    json missing = asked;
    missing.erase("free");
    expectJudged(
        {
            {"right", step(json::object()), right},
            {"right, with blanks around", step({{"link:1", " 0\t"}}), right},
            {"bob's link left at null", step({{"link:1", ""}}), wrong("ring-not-closed")},
            {"bob's link at bob", step({{"link:1", "1"}}), wrong("ring-not-closed")},
            {"rear moved before the link", step({{"marker:rear", "1"}}), wrong("pointer-moved-early")},
            {"ann freed", step({{"free", "0"}}), wrong("freed-while-linked")},
            {"the local moved", step({{"marker:node", "0"}}), wrong("index-one-off")},
            {"a field left out", json({{"step", 1}, {"fields", missing}}).dump(), unjudged},
            {"a field not asked", step({{"link:2", ""}}), unjudged},
            {"a value that is no string", step({{"link:1", 0}}), unjudged},
            {"no step number", json({{"fields", asked}}).dump(), unjudged},
            {"the fields as a list", R"({"step":1,"fields":["link:1"]})", unjudged},
            {"not JSON", "link:1=0", unjudged},
        },
        ringBefore, ringAfter, true);
    EXPECT_EQ(
        Judge::rightStep(ringBefore, ringAfter, 2),
        R"({"step":2,"fields":{"marker:first":"0","marker:rear":"0","marker:node":"1","link:0":"0","link:1":"0","free":""}})");
    // A step that changes nothing asks nothing.
    EXPECT_FALSE(Judge::step(ringAfter, ringAfter, step(json::object())));
    EXPECT_FALSE(Judge::rightStep(ringAfter, ringAfter, 1));
}

TEST(Judge, StepOnCellsWithBlanksInTheirValues)
{
    // slotput's shift to the right: cell 3 takes cell 2's value first.
    const json before = json::parse(R"({"parts":[{"shape":"cells","title":"array","count":4,
      "items":[{"index":0,"id":"0","value":"a b"},{"index":1,"id":"1","value":"c d"},{"index":2,"id":"2","value":"e f"},
               {"index":3,"id":"3","value":null}],"links":[],"markers":[{"name":"i","at":3,"local":true}]}]})");
    json after = before;
    after["parts"][0]["items"][3]["value"] = "e f";
    after["parts"][0]["markers"][0]["at"] = 2;
    const json asked = {{"marker:i", "2"}, {"cell:0", "a b"}, {"cell:1", "c d"}, {"cell:2", "e f"}, {"cell:3", "e f"}};
    const auto step = [&](const json& given) { return answer(given, asked); };
    expectJudged(
        {
            {"right", step(json::object()), right},
            {"a cell the step leaves alone written", step({{"cell:0", "c d e f"}}), wrong()},
            {"the shift from the wrong end", step({{"cell:2", "c d"}, {"cell:3", ""}}), wrong("shift-wrong-way")},
            {"the index one off", step({{"marker:i", "1"}}), wrong("index-one-off")},
            // Cell 2 holds the value already: the page takes it as put
            // there in place of cell 3.
            {"the value cut at its blank", step({{"cell:3", "e"}}), wrong("index-one-off")},
        },
        before, after, true);
}

TEST(Judge, StepPastTheWindowAsksNothingOfIt)
{
    // current walks on from the window's last node to one not drawn: its
    // marker is not asked; previous, which moves within it, is.
    json before = json::parse(R"({"parts":[{"shape":"chain","title":"list","count":60,"items":[],"links":[],
      "markers":[{"name":"head","at":0},{"name":"previous","at":48,"local":true},{"name":"current","at":49,"local":true}]}]})");
    for (int at = 0; at < 50; ++at) {
        before["parts"][0]["items"].push_back(
            {{"index", at}, {"id", "n" + std::to_string(at)}, {"value", std::to_string(at)}});
        before["parts"][0]["links"].push_back({{"from", at}, {"to", at + 1}, {"kind", "next"}});
    }
    json after = before;
    after["parts"][0]["markers"][1]["at"] = 49;
    after["parts"][0]["markers"][2]["at"] = 50;
    json asked = {{"marker:head", "0"}, {"marker:previous", "49"}, {"free", ""}};
    // The last drawn node's link leads out of the window.
    for (int at = 0; at < 49; ++at)
        asked["link:" + std::to_string(at)] = std::to_string(at + 1);
    const auto step = [&](const json& fields) { return json({{"step", 3}, {"fields", fields}}).dump(); };
    json withCurrent = asked;
    withCurrent["marker:current"] = "50";
    json offByOne = asked;
    offByOne["marker:previous"] = "48";
    expectJudged(
        {
            {"right", step(asked), right},
            {"previous left behind", step(offByOne), wrong("index-one-off")},
            {"current asked too", step(withCurrent), unjudged},
        },
        before, after, true);
}

TEST(Judge, StepThatMakesANodeIsAskedWithTheNodeDrawn)
{
    // A push: the program's node 5 is made, node at it and its next at
    // the top, the count not yet grown.  It is asked on the picture before
    // with the node added apart at index 2, node at null.
    json after = listBefore;
    json& part = after["parts"][0];
    part["items"].push_back({{"index", 2}, {"id", "c"}, {"value", "5"}, {"apart", true}});
    part["links"].push_back({{"from", 2}, {"to", 0}, {"kind", "next"}});
    part["markers"].push_back({{"name", "node"}, {"at", 2}, {"local", true}});
    const json asked = {{"marker:head", "0"}, {"marker:node", "2"}, {"link:0", "1"},
                        {"link:1", ""},       {"link:2", "0"},      {"free", ""}};
    const auto step = [&](const json& given) { return answer(given, asked); };
    json unmade = asked;
    unmade.erase("link:2");
    expectJudged(
        {
            {"right", step(json::object()), right},
            {"the new node's link left at null", step({{"link:2", ""}}), wrong()},
            {"head moved to it first", step({{"marker:head", "2"}}), wrong("pointer-moved-early")},
            {"node one off", step({{"marker:node", "1"}}), wrong("index-one-off")},
            {"without the new node's link", json({{"step", 1}, {"fields", unmade}}).dump(), unjudged},
        },
        listBefore, after, true);
    EXPECT_EQ(
        Judge::rightStep(listBefore, after, 1),
        R"({"step":1,"fields":{"marker:head":"0","marker:node":"2","link:0":"1","link:1":"","link:2":"0","free":""}})");
    // Two nodes made at once are not asked, nor a window that slid on:
    // one node gone from it as another came.
    json two = after;
    two["parts"][0]["items"].push_back({{"index", 3}, {"id", "d"}, {"value", "6"}, {"apart", true}});
    EXPECT_FALSE(Judge::rightStep(listBefore, two, 1));
    json slid = listAfter;
    slid["parts"][0]["items"].erase(0);
    slid["parts"][0]["count"] = 2;
    EXPECT_FALSE(Judge::rightStep(listBefore, slid, 1));
    // The structure grew by the node, linked in at once: its link asked.
    EXPECT_EQ(Judge::rightStep(listBefore, listAfter, 1),
              R"({"step":1,"fields":{"marker:head":"0","link:0":"1","link:1":"2","link:2":"","free":""}})");
}

TEST(Judge, DescribesATextAsTheLearnerSaidIt)
{
    EXPECT_EQ(
        Judge::describe(
            R"([{"title":"list","values":["1","3",null],"markers":[{"name":"head","at":0},{"name":"tail","at":null}]}])"),
        "list: 1 3 _; head=1 tail=null");
    EXPECT_EQ(Judge::describe(
                  R"([{"title":"a","values":["How are","you"],"markers":[]},{"title":"b","values":[],"markers":[]}])"),
              "a: How are, you | b: ");
    EXPECT_EQ(Judge::describe(R"({"step":1,"fields":{"marker:current":"2","link:0":"","cell:3":"","free":"1"}})"),
              "marker:current=item 2, link:0=null, cell:3=none, free=item 1");
    EXPECT_EQ(Judge::describe("list: 1 3"), "list: 1 3");
}
