#include "programTable.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "pick.h"
#include "programTranscript.h"

namespace {

std::vector<std::string> numbered(int from, int to)
{
    std::vector<std::string> words;
    for (int n = from; n <= to; ++n)
        words.push_back(std::to_string(n));
    return words;
}

std::vector<std::string> with(std::vector<std::string> words, std::initializer_list<std::string> more)
{
    words.insert(words.end(), more);
    return words;
}

const std::vector<std::string> stackWords = {"1", "2", "3", "Y", "N", "y"};

// The array editing programs take lengths and positions around their bounds.
const std::vector<std::string> arrayWords = {"0", "1", "2", "3", "9", "10", "99", "100", "101", "-1"};

const std::vector<std::string> expressionWords = {"ab+",   "ab-", "ab*", "ab/", "ab^", "abc*+", "ab+d*", "aa+",
                                                  "a b +", "+",   "-",   "*",   "/",   "^",     "a",     "Z"};

// The straight-line programs' answers that are missing, not numbers or
// out of range, in the one form all of them use; `what` is a pattern for
// what was asked, `range` for what a number that does not fit is told.
std::string missingAnswer(const std::string& program, const std::string& kind, const std::string& what,
                          const std::string& range)
{
    return program + ": ((expected " + kind + " for|input ended before) (" + what + ")|(" + what + ") is (" + range +
           "))";
}

const std::string intRange = "out of range \\(-2147483648 to 2147483647\\)";
const std::string floatRange = "out of range \\(-3\\.40282347e\\+38 to 3\\.40282347e\\+38\\)|"
                               "too close to 0 for a float \\(the nearest nonzero float is 1\\.40129846e-45\\)";

// The element reads of the fixed-size demonstrations.
std::string elementErrors(const std::string& program, int count)
{
    return missingAnswer(program, "an integer", "element [0-9]+ of " + std::to_string(count), intRange);
}

// The array editing programs' reads, and their refusal of a long array.
std::vector<std::string> arrayErrors(const std::string& program, int longest)
{
    return {missingAnswer(program, "an integer", "the length|element [0-9]+ of [0-9]+|the value to insert|the position",
                          intRange),
            program + ": the length must be at most " + std::to_string(longest)};
}

std::vector<Session> transcripts(const std::string& program, std::initializer_list<std::string> names)
{
    std::vector<Session> sessions;
    for (const std::string& name : names)
        sessions.push_back({name, programTranscript(program, name).input()});
    return sessions;
}

// The line a transcript's program writes on standard error, as a pattern
// that matches it alone: each message is written in its session once.
std::string refusal(const std::string& program, const std::string& name)
{
    std::string line = errorOutput(programTranscript(program, name));
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    static const std::string special = "\\^$.|?*+()[]{}";
    std::string pattern;
    for (char c : line) {
        if (special.find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// rpneval's refusals of an expression, each as its transcript has it.
std::vector<std::string> expressionErrors()
{
    std::vector<std::string> errors = {
        missingAnswer("rpneval", "a decimal number", "the value of [A-Za-z]", floatRange)};
    for (const char* name :
         {"no-input-at-all", "21-characters", "an-empty-line", "a-digit", "an-operator-first", "eleven-values-at-once"})
        errors.push_back(refusal("rpneval", name));
    return errors;
}

std::vector<Program> makePrograms()
{
    return {
        {"sortchain",
         Group::menu,
         {0},
         {refusal("sortchain", "delete-node-on-an-empty-list-asks-for-nothing"),
          refusal("sortchain", "delete-a-value-the-list-does-not-hold")},
         numbered(0, 10),
         Value::integer,
         transcripts("sortchain",
                     {"every-entry-then-quit-with-nodes-held", "choices-outside-the-menu-then-a-word-as-data",
                      "cr-lf-line-ends-and-a-line-of-250-blanks",
                      "delete-and-remove-on-an-empty-list-then-delete-the-only-node",
                      "add-remove-delete-and-display-then-quit-with-three-held"})},
        {"namering",
         Group::menu,
         {0},
         {},
         with(numbered(0, 9), {"*"}),
         Value::name,
         transcripts("namering",
                     {"every-operation-on-a-ring-of-three-and-names-it-lacks",
                      "a-ring-named-star-emptied-then-choices-outside-the-menu",
                      "names-longer-than-79-characters-in-a-create-and-an-insert", "every-edit-before-any-ring",
                      "a-ring-rebuilt-edited-at-both-ends-emptied-and-left-unfinished"})},
        {"rankline",
         Group::menu,
         {0, 1},
         {},
         numbered(0, 6),
         Value::integer,
         transcripts("rankline", {"inserts-a-removal-both-listings-and-choices-outside-the-menu",
                                  "remove-from-an-empty-queue-ends-the-program",
                                  "front-of-an-empty-queue-ends-the-program", "listing-an-empty-queue-ends-the-program",
                                  "a-word-for-an-element-then-the-queue-emptied-and-removed-from"})},
        {"twoends",
         Group::menu,
         {1},
         {},
         numbered(0, 5),
         Value::integer,
         transcripts("twoends",
                     {"filled-to-five-listed-both-ways-then-deleted-from-both-ends",
                      "delete-and-display-on-an-empty-queue", "a-word-for-a-value-and-choices-outside-the-menu",
                      "filled-and-emptied-from-either-end-twice"})},
        {"pilefixed",
         Group::menu,
         {0, 1},
         {},
         stackWords,
         Value::integer,
         transcripts("pilefixed", {"push-traverse-pop-and-answers-outside-the-menu",
                                   "ten-pushes-then-the-eleventh-is-refused-without-asking", "pop-on-an-empty-stack",
                                   "traverse-on-an-empty-stack", "end-of-input-at-the-continue-question"})},
        {"pilechain",
         Group::menu,
         {0, 1},
         {},
         stackWords,
         Value::integer,
         transcripts("pilechain",
                     {"push-traverse-pop-and-answers-outside-the-menu", "more-than-ten-values", "pop-on-an-empty-stack",
                      "traverse-on-an-empty-stack-then-pop", "pushes-pops-past-the-bottom-and-a-word-for-a-value"})},
        {"rpneval",
         Group::straightLine,
         {0, 1},
         expressionErrors(),
         expressionWords,
         Value::floating,
         transcripts("rpneval",
                     {"multiplication-before-addition", "division-by-zero",
                      "a-letter-is-asked-for-at-each-of-its-positions", "power", "an-operator-after-one-letter",
                      "a-digit-in-the-expression", "twenty-six-letters", "a-word-for-a-value",
                      "a-value-too-large-for-a-float", "an-empty-line", "four-letters-and-three-operators"})},
        {"slotput",
         Group::straightLine,
         {0, 1},
         arrayErrors("slotput", 9),
         arrayWords,
         Value::integer,
         transcripts("slotput",
                     {"position-2", "length-0-at-position-1-lists-the-value-alone", "position-past-the-end-plus-one",
                      "position-0-lists-the-array-as-entered", "a-length-of-10-is-refused-before-the-elements",
                      "a-negative-length-then-a-value-at-position-1", "input-ends-before-the-last-element"})},
        {"slotadd",
         Group::straightLine,
         {0, 1},
         arrayErrors("slotadd", 9),
         arrayWords,
         Value::integer,
         transcripts("slotadd", {"the-value-goes-after-the-last-element", "length-0-lists-the-value-alone",
                                 "nine-elements-then-the-value", "a-length-of-10-is-refused-before-the-elements",
                                 "a-word-for-an-element"})},
        {"slotcut",
         Group::straightLine,
         {0, 1},
         arrayErrors("slotcut", 100),
         arrayWords,
         Value::integer,
         transcripts("slotcut", {"position-2", "length-1-leaves-an-empty-array", "position-past-the-end",
                                 "position-0-removes-nothing", "a-length-of-101-is-refused-before-the-elements",
                                 "the-middle-of-a-hundred-elements"})},
        {"slottrim",
         Group::straightLine,
         {0, 1},
         arrayErrors("slottrim", 100),
         arrayWords,
         Value::integer,
         transcripts("slottrim",
                     {"the-last-element-goes", "length-0-lists-nothing", "length-1-with-its-one-element",
                      "a-length-of-101-is-refused-before-the-elements", "a-length-of-minus-5", "a-hundred-elements"})},
        {"gridecho",
         Group::straightLine,
         {0, 1},
         {elementErrors("gridecho", 9)},
         {},
         Value::integer,
         transcripts("gridecho", {"1-to-9-on-one-line", "input-ends-after-eight-values", "a-word-for-the-fifth-element",
                                  "the-smallest-and-largest-integers"})},
        {"addrwalk",
         Group::silent,
         {0},
         {},
         {},
         Value::integer,
         transcripts("addrwalk", {"six-elements-each-at-its-address"})},
        {"sumfive",
         Group::straightLine,
         {0, 1},
         {elementErrors("sumfive", 5)},
         {},
         Value::integer,
         transcripts("sumfive", {"1-to-5", "five-of-the-largest-integer", "a-word-for-the-third-element",
                                 "input-ends-after-two-elements"})},
        {"tenecho",
         Group::straightLine,
         {0, 1},
         {elementErrors("tenecho", 10)},
         {},
         Value::integer,
         transcripts("tenecho",
                     {"1-to-10-on-one-line", "input-ends-after-three-values", "a-word-for-the-tenth-value"})},
        {"greeter",
         Group::silent,
         {0},
         {},
         {},
         Value::integer,
         transcripts("greeter", {"the-three-texts-run-together-with-no-line-end"})},
    };
}

bool chance(std::mt19937& random, double p)
{
    return std::bernoulli_distribution(p)(random);
}

std::string valueAnswer(Value value, std::mt19937& random)
{
    switch (value) {
    case Value::floating: {
        static const std::vector<std::string> floats = {"0", "1", "-2", "2.5", ".5", "1e3", "3.", "-0.25", "7"};
        return pick(floats, random);
    }
    case Value::name: {
        static const std::vector<std::string> names = {"Ann", "Bob", "Cy", "Dan", "*"};
        return pick(names, random);
    }
    case Value::integer:
        break;
    }
    // Mostly small values, which reach the bounds of lengths and positions;
    // now and then any int at all.
    if (chance(random, 0.8))
        return std::to_string(std::uniform_int_distribution<int>(-3, 12)(random));
    return std::to_string(std::uniform_int_distribution<int>()(random));
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        all.push_back(line);
    return all;
}

bool matchesOne(const std::vector<std::string>& patterns, const std::string& line)
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return std::regex_match(line, std::regex(pattern)); });
}

}  // namespace

const std::vector<Program>& programs()
{
    static const std::vector<Program> all = makePrograms();
    return all;
}

const Program* findProgram(const std::string& name)
{
    for (const Program& program : programs())
        if (program.name == name)
            return &program;
    return nullptr;
}

std::string validAnswer(const Program& program, std::mt19937& random)
{
    if (!program.words.empty() && chance(random, 0.6))
        return pick(program.words, random);
    return valueAnswer(program.value, random);
}

std::string judge(const Program& program, bool timedOut, int status, const std::string& err)
{
    if (timedOut)
        return "it did not end in time";
    const std::vector<int>& allowed = program.statuses;
    if (std::find(allowed.begin(), allowed.end(), status) == allowed.end())
        return "it ended with status " + std::to_string(status);
    if (!err.empty() && err.back() != '\n')
        return "standard error does not end with a line end";
    std::vector<std::string> errorLines = lines(err);
    for (const std::string& line : errorLines)
        if (!matchesOne(program.errors, line))
            return "standard error holds a line that is not the program's own: " + line;
    // A straight-line program says in one line why it ends with status 1.
    if (program.group == Group::straightLine && errorLines.size() != (status == 1 ? 1u : 0u))
        return std::to_string(errorLines.size()) + " lines on standard error with status " + std::to_string(status);
    return "";
}
