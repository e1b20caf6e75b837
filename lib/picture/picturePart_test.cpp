// How far a step's picture walks a long chain: to its locals and a window
// past them, never to the end because a local is null or not yet linked.
#include <array>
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

// A list that keeps no count (a stack, a queue, a ring): a wait's
// picture walks it whole to count it, and each step after it in the same
// run walks to its locals and a window, the count carried on from the
// picture before; a step passed unseen counts again.
TEST(ChainWalk, AStepOfAListWithNoCountWalksAWindowOnceAWaitHasCounted)
{
    std::vector<CountedNode> chain(length);
    for (int k = 0; k < length; ++k)
        chain[k] = {k, {k + 1 < length ? &chain[k + 1] : nullptr}};
    const CountedNode* last = &chain[length - 1];
    // pictured(kind, first, local, ring): the count the part says, the
    // index of last in a ring, and the links followed.
    auto pictured = [&](picture::Moment::Kind kind, const CountedNode* first, const CountedNode* local, bool ring) {
        std::vector<picture::NamedLocal> named;
        if (local != nullptr)
            named.push_back({"node", &local, nullptr, &picture::TypeKey<const CountedNode*>::key, nullptr});
        const picture::Mark mark{"a step", {"chain.cpp", 1}, named.data(), named.size()};
        const picture::Moment now(kind, &mark);
        picture::Part part(ring ? "ring" : "chain", "list");
        CountedLink::follows = 0;
        int lastAt = picture::addChain(part, now, first, -1, ring ? last : nullptr);
        std::string text;
        part.appendJson(text);
        std::size_t at = text.find("\"count\":") + 8;
        return std::array<long, 3>{std::stol(text.substr(at)), lastAt, CountedLink::follows};
    };
    using Kind = picture::Moment::Kind;
    const CountedNode* head = chain.data();
    picture::passStep();
    EXPECT_GE(pictured(Kind::wait, head, nullptr, false)[2], length) << "a wait counts";
    std::array<long, 3> seen = pictured(Kind::step, head, &chain[20], false);
    EXPECT_EQ(seen[0], length);
    EXPECT_LE(seen[2], 400) << "a step walks a window";
    // A node pushed at the head, in the same run: counted on.
    const CountedNode pushed{-1, {head}};
    seen = pictured(Kind::step, &pushed, &pushed, false);
    EXPECT_EQ(seen[0], length + 1);
    EXPECT_LE(seen[2], 400);
    // A new node not yet linked: it leads to null and is not the tail.
    const CountedNode unlinked{-2, {nullptr}};
    seen = pictured(Kind::step, &pushed, &unlinked, false);
    EXPECT_EQ(seen[0], length + 1);
    EXPECT_LE(seen[2], 400);
    picture::passStep();
    seen = pictured(Kind::step, &pushed, chain.data(), false);
    EXPECT_EQ(seen[0], length + 1);
    EXPECT_GE(seen[2], length) << "a step passed unseen: the next counts again";

    // A ring: its last record's place is carried on as well.
    chain[length - 1].link.to = head;
    picture::passStep();
    EXPECT_EQ(pictured(Kind::wait, head, nullptr, true)[1], length - 1);
    seen = pictured(Kind::step, head, &chain[3], true);
    EXPECT_EQ(seen[0], length);
    EXPECT_EQ(seen[1], length - 1);
    EXPECT_LE(seen[2], 400);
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
