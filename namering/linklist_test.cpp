// What the ring operations decide: where a record is linked in or out,
// when first and rear move, and that the ring closes after every operation.

#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StreamSwap.h"
#include "endsWith.h"
#include "linklist.h"

namespace {

using Names = std::vector<std::string>;
using Operation = rec* (linklist::*)(rec*);

// Releases the ring the globals hold, so that each test starts empty.
void releaseRing()
{
    if (first != nullptr) {
        // The ring is closed, so a walk along its links would come round to freed records; cutting
        // the link after rear gives the loop a null to stop at. This needs rear to be set whenever
        // first is.
        rear->link = nullptr;
        while (first != nullptr) {
            // The link has to be read before the delete, as it goes with the record.
            rec* next = first->link;
            delete first;
            first = next;
        }
    }
    rear = nullptr;
}

// Feeds std::cin from a text and catches what goes to std::cout, for the
// life of the object.
class Console {
public:
    explicit Console(const std::string& input) : in(input) {}
    // Declared, so that cppcheck sees that the object's life matters.
    ~Console() = default;
    std::string written() const { return out.str(); }

private:
    // Members are built in this order and destroyed in reverse, so both buffers exist before the
    // streams are pointed at them and outlast the two swaps below.
    std::stringbuf in;
    std::stringbuf out;
    StreamSwap typed{std::cin, in};
    StreamSwap caught{std::cout, out};
};

// The ring lives in the globals first and rear and not in list, so a new fixture object for each
// test does not empty it; TearDown does, also after a failed assertion.
class Ring : public ::testing::Test {
protected:
    void TearDown() override { releaseRing(); }

    // Runs one operation the way main does, on the given input; returns what
    // it wrote.
    std::string run(Operation operation, const std::string& input)
    {
        Console console(input);
        first = (list.*operation)(first);
        return console.written();
    }

    // Ann and Bob become the input "Ann Bob *". The names must not be empty: create stores a star
    // that comes first as a name, so a lone star would not end the list.
    void build(const Names& names)
    {
        std::string input;
        for (const std::string& name : names)
            input += name + ' ';
        run(&linklist::create, input + "*");
    }

    linklist list;
};

// The ring holds exactly these names from first to rear: n distinct
// records, the n-th is rear, and rear links back to first.
void expectRing(const Names& expected)
{
    if (expected.empty()) {
        EXPECT_EQ(nullptr, first);
        EXPECT_EQ(nullptr, rear);
        return;
    }
    // A failed ASSERT returns from this function only, which keeps the null pointers from being
    // followed below; the calling test goes on.
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, rear);
    Names names;
    std::set<const rec*> seen;
    const rec* node = first;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NE(nullptr, node) << "a null link after " << i + 1 << " records";
        // The second part of the result is false for a record already met. Where three names are
        // expected and the ring holds two, the third round meets first again and reports that it
        // closes after 2 records.
        ASSERT_TRUE(seen.insert(node).second) << "the ring closes after " << i << " records";
        names.push_back(node->name);
        // No step is taken in the last round, so node is left on the n-th record for the
        // comparison with rear. A ring with more records than expected fails there.
        if (i + 1 < expected.size())
            node = node->link;
    }
    EXPECT_EQ(expected, names);
    EXPECT_EQ(rear, node) << "rear is not the last record";
    EXPECT_EQ(first, rear->link) << "rear does not link back to first";
}

const Names abc = {"Ann", "Bob", "Cy"};
const std::string notFound = "\nNode does not exist in the list\n";

struct Edit {
    std::string what;
    Names before;
    Operation operation;
    std::string input;
    Names after;
    // The move flags compare records, not names; going to or from null counts as a move.
    bool firstMoves;
    bool rearMoves;
    bool missing;  // the not-found message is written
};

}  // namespace

TEST_F(Ring, SelectGivesOnlyChoicesOfTheMenu)
{
    // What is not a whole number from 1 to 8 is passed over: in the third input 0, 9, -3, abc and
    // 1.5 all go by before 4 is taken. A number too large for int is skipped likewise, and the end
    // of input gives 8.
    const std::vector<std::pair<std::string, int>> answers = {
        {"1", 1}, {"8", 8}, {"0 9 -3 abc 1.5 4", 4}, {"+7", 7}, {"99999999999 2", 2}, {"", 8}, {"0 9", 8},
    };
    for (const auto& [input, choice] : answers) {
        SCOPED_TRACE("input: \"" + input + "\"");
        Console console(input);
        EXPECT_EQ(choice, list.select());
    }
}

TEST_F(Ring, StartsEmptyAndListsACountOfNought)
{
    expectRing({});
    Console console("");
    EXPECT_EQ(nullptr, list.display(first));
    EXPECT_EQ("\nNumber of nodes = 0", console.written());
}

TEST_F(Ring, CreateClosesTheRingAndStopsAtTheStar)
{
    // The prompt comes once for the whole list, names may be parted by blanks or line ends, and
    // Dan, after the star, is not taken.
    EXPECT_EQ("Enter/name/word/text: To quit enter*\n", run(&linklist::create, "Ann Bob\nCy\n*\nDan"));
    expectRing(abc);
    Console console("");
    EXPECT_EQ(first, list.display(first));
    EXPECT_EQ("\nAnn\nBob\nCy\nNumber of nodes = 3", console.written());
}

TEST_F(Ring, CreateStoresAFirstStarAndNamesThatHoldAStar)
{
    // A star ends the list only as a token of its own and only after a first name.
    run(&linklist::create, "* a* *b ** *");
    expectRing({"*", "a*", "*b", "**"});
    releaseRing();
    run(&linklist::create, "* *");
    expectRing({"*"});
}

TEST_F(Ring, CreateReplacesTheWholeRing)
{
    build(abc);
    build({"Dan", "Eve"});
    expectRing({"Dan", "Eve"});
}

TEST_F(Ring, EndOfInputInsideCreateLeavesTheOldRing)
{
    build(abc);
    // Equal names would also pass for a rebuilt copy, so the record itself is compared. The second
    // input has names but no closing star.
    const rec* oldFirst = first;
    run(&linklist::create, "");
    run(&linklist::create, "Dan Eve");
    EXPECT_EQ(oldFirst, first);
    expectRing(abc);
}

TEST_F(Ring, NamesAreCutTo79Characters)
{
    const std::string long79(79, 'n');
    // The cut-off xyz must be dropped: left in the input it would become a name of its own.
    run(&linklist::create, long79 + "xyz " + std::string(500, 'm') + " *");
    expectRing({long79, std::string(79, 'm')});
    // The name asked for is cut as well, so these 84 characters match the stored 79.
    run(&linklist::delet, long79 + "extra");
    expectRing({std::string(79, 'm')});
}

TEST_F(Ring, EditsLinkWhereTheyShouldAndMoveFirstAndRearOnlyWhenTheyMust)
{
    // Where a name is held twice, the match nearest first counts. Deleting Ann from abc leaves
    // rear on Cy, yet Cy must now link to Bob; expectRing checks that link.
    const std::vector<Edit> edits = {
        {"insert1 on an empty ring", {}, &linklist::insert1, "Dan", {"Dan"}, true, true, false},
        {"insert1 on a ring of one", {"Ann"}, &linklist::insert1, "Dan", {"Dan", "Ann"}, true, false, false},
        {"insert1", abc, &linklist::insert1, "Dan", {"Dan", "Ann", "Bob", "Cy"}, true, false, false},
        {"insert2 after the first",
         abc,
         &linklist::insert2,
         "Ann Dan",
         {"Ann", "Dan", "Bob", "Cy"},
         false,
         false,
         false},
        {"insert2 in the middle", abc, &linklist::insert2, "Bob Dan", {"Ann", "Bob", "Dan", "Cy"}, false, false, false},
        {"insert2 after rear", abc, &linklist::insert2, "Cy Dan", {"Ann", "Bob", "Cy", "Dan"}, false, true, false},
        {"insert2 on a ring of one", {"Ann"}, &linklist::insert2, "Ann Dan", {"Ann", "Dan"}, false, true, false},
        {"insert2 after a missing name", abc, &linklist::insert2, "Zed Dan", abc, false, false, true},
        {"insert2 on an empty ring", {}, &linklist::insert2, "Ann Dan", {}, false, false, true},
        {"insert3 before the first",
         abc,
         &linklist::insert3,
         "Ann Dan",
         {"Dan", "Ann", "Bob", "Cy"},
         true,
         false,
         false},
        {"insert3 in the middle", abc, &linklist::insert3, "Bob Dan", {"Ann", "Dan", "Bob", "Cy"}, false, false, false},
        {"insert3 before rear", abc, &linklist::insert3, "Cy Dan", {"Ann", "Bob", "Dan", "Cy"}, false, false, false},
        {"insert3 on a ring of one", {"Ann"}, &linklist::insert3, "Ann Dan", {"Dan", "Ann"}, true, false, false},
        {"insert3 on a ring of one, missing", {"Ann"}, &linklist::insert3, "Bob Dan", {"Ann"}, false, false, true},
        {"insert3 before a missing name", abc, &linklist::insert3, "Zed Dan", abc, false, false, true},
        {"insert3 on an empty ring", {}, &linklist::insert3, "Ann Dan", {}, false, false, true},
        {"insert4 on an empty ring", {}, &linklist::insert4, "Dan", {"Dan"}, true, true, false},
        {"insert4 on a ring of one", {"Ann"}, &linklist::insert4, "Dan", {"Ann", "Dan"}, false, true, false},
        {"insert4", abc, &linklist::insert4, "Dan", {"Ann", "Bob", "Cy", "Dan"}, false, true, false},
        {"delet the first", abc, &linklist::delet, "Ann", {"Bob", "Cy"}, true, false, false},
        {"delet in the middle", abc, &linklist::delet, "Bob", {"Ann", "Cy"}, false, false, false},
        {"delet rear", abc, &linklist::delet, "Cy", {"Ann", "Bob"}, false, true, false},
        {"delet the only record", {"Ann"}, &linklist::delet, "Ann", {}, true, true, false},
        {"delet a missing name", abc, &linklist::delet, "Zed", abc, false, false, true},
        {"delet on a ring of one, missing", {"Ann"}, &linklist::delet, "Bob", {"Ann"}, false, false, true},
        {"delet on an empty ring", {}, &linklist::delet, "Ann", {}, false, false, true},
        {"delet of a name held twice",
         {"Ann", "Bob", "Ann"},
         &linklist::delet,
         "Ann",
         {"Bob", "Ann"},
         true,
         false,
         false},
        {"insert2 after a name held twice",
         {"Ann", "Bob", "Ann"},
         &linklist::insert2,
         "Ann Dan",
         {"Ann", "Dan", "Bob", "Ann"},
         false,
         false,
         false},
        {"insert3 before a name held twice",
         {"Ann", "Bob", "Ann"},
         &linklist::insert3,
         "Ann Dan",
         {"Dan", "Ann", "Bob", "Ann"},
         true,
         false,
         false},
        {"delet of a name in the other case", abc, &linklist::delet, "ann", abc, false, false, true},
        {"insert2 after a name in the other case", abc, &linklist::insert2, "cy Dan", abc, false, false, true},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        releaseRing();
        if (!edit.before.empty())
            build(edit.before);
        // Taken after the build and used only for comparison, since delet may free the record.
        const rec* oldFirst = first;
        const rec* oldRear = rear;
        std::string written = run(edit.operation, edit.input);
        expectRing(edit.after);
        EXPECT_EQ(edit.firstMoves, first != oldFirst);
        EXPECT_EQ(edit.rearMoves, rear != oldRear);
        EXPECT_EQ(edit.missing, endsWith(written, notFound));
    }
}

TEST_F(Ring, EndOfInputAtAPromptLeavesTheRingAsItWas)
{
    // The inputs stop short at each prompt: "Ann" gives insert2 and insert3 the name to look for
    // but no new one, and blanks alone give delet no name.
    const std::vector<std::pair<Operation, std::string>> cut = {
        {&linklist::insert1, ""},    {&linklist::insert2, ""}, {&linklist::insert2, "Ann"}, {&linklist::insert3, ""},
        {&linklist::insert3, "Ann"}, {&linklist::insert4, ""}, {&linklist::delet, " \n"},
    };
    // One ring serves all the cases, so each must leave it whole for the next.
    build(abc);
    const rec* oldFirst = first;
    const rec* oldRear = rear;
    for (const auto& [operation, input] : cut) {
        SCOPED_TRACE("input: \"" + input + "\"");
        // The whole output is searched, as running out of input must not count as a missing name.
        EXPECT_EQ(std::string::npos, run(operation, input).find(notFound));
        expectRing(abc);
        EXPECT_EQ(oldFirst, first);
        EXPECT_EQ(oldRear, rear);
    }
}
