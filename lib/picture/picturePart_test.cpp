// How far a step's picture walks a long chain: to its locals and a window
// past them, never to the end because a local is null or not yet linked.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "picture.h"
#include "picturePart.h"

// No program is watched here: the parts are made by the test.
struct Watched {};

std::string picture::describeWatched(const Watched& /*seen*/, const Moment& /*now*/)
{
    return {};
}

namespace {

struct CountedNode;

// A node's link, counting every time a walk follows it.
struct CountedLink {
    const CountedNode* to = nullptr;
    static inline long follows = 0;

    operator const CountedNode*() const
    {
        ++follows;
        return to;
    }
};

struct CountedNode {
    int data;
    // Read by the walk, in the library's templates.
    // cppcheck-suppress unusedStructMember
    CountedLink link;
};

constexpr int length = 100000;

// The locals a step names, each a name and the node it points at.
struct StepCase {
    const char* name;
    std::vector<std::pair<const char*, const CountedNode*>> locals;
    int deepest;
    bool apart;
};

TEST(ChainWalk, AStepWalksToItsLocalsAndAWindowHoweverLongTheChain)
{
    std::vector<CountedNode> chain(length);
    for (int k = 0; k < length; ++k)
        chain[k] = {k, {k + 1 < length ? &chain[k + 1] : nullptr}};
    const CountedNode* head = chain.data();
    const CountedNode unlinked{-1, {nullptr}};
    const CountedNode beforeHead{-2, {head}};
    const CountedNode beforeDeep{-3, {&chain[1000]}};
    const StepCase cases[] = {
        {"a new node, current at the head", {{"node", &unlinked}, {"current", head}, {"previous", nullptr}}, 0, true},
        {"a new node linked to the head", {{"node", &beforeHead}}, 0, true},
        {"deep in a walk, the new node linked to current",
         {{"node", &beforeDeep}, {"current", &chain[1000]}, {"previous", &chain[999]}},
         1000,
         true},
        {"no local", {}, 0, false},
    };
    for (const StepCase& each : cases) {
        std::vector<picture::NamedLocal> named;
        for (const auto& [name, node] : each.locals)
            named.push_back({name, &node, nullptr, &picture::TypeKey<const CountedNode*>::key, nullptr});
        const picture::Mark mark{"a step", {"chain.cpp", 1}, named.data(), named.size()};
        const picture::Moment now(picture::Moment::Kind::step, &mark);
        picture::Part part("chain", "list");
        CountedLink::follows = 0;
        picture::addChain(part, now, head, length);
        // A few follows a node: the walk's own, and each unsettled local's;
        // the whole chain would be 100,000 nodes.
        const long walked = each.deepest + 2 * picture::Part::window;
        EXPECT_LE(CountedLink::follows, 4 * walked) << each.name;
        std::string text;
        part.appendJson(text);
        EXPECT_NE(text.find("\"count\":100000"), std::string::npos) << each.name;
        EXPECT_EQ(text.find("\"apart\":true") != std::string::npos, each.apart) << each.name << ": " << text;
    }
}

// The wait after an answer names no local: its window stands where the
// answer's last step stood, so that what the answer changed is drawn.
TEST(ChainWalk, AWaitDrawsItsWindowWhereTheLastStepStood)
{
    std::vector<CountedNode> chain(length);
    for (int k = 0; k < length; ++k)
        chain[k] = {k, {k + 1 < length ? &chain[k + 1] : nullptr}};
    const CountedNode* head = chain.data();
    const CountedNode* current = &chain[1000];
    const picture::NamedLocal deep[] = {
        {"current", &current, nullptr, &picture::TypeKey<const CountedNode*>::key, nullptr}};
    const picture::Mark step{"a step", {"chain.cpp", 1}, deep, 1};
    picture::Part stepPart("chain", "waited list");
    picture::addChain(stepPart, picture::Moment(picture::Moment::Kind::step, &step), head, length);
    const picture::Mark wait{"the menu choice", {"main.cpp", 1}, nullptr, 0};
    picture::Part waitPart("chain", "waited list");
    CountedLink::follows = 0;
    picture::addChain(waitPart, picture::Moment(picture::Moment::Kind::wait, &wait), head, length);
    EXPECT_LE(CountedLink::follows, 4 * (1000 + 2 * picture::Part::window));
    std::string text;
    waitPart.appendJson(text);
    EXPECT_NE(text.find("\"index\":1000,"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"index\":0,"), std::string::npos) << text;
}

}  // namespace
