#include "programs.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "pick.h"
#include "pushes.h"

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

const std::vector<std::string> expressionWords = {"ab+", "ab-", "ab*", "ab/", "ab^", "abc*+", "ab+d*",
                                                  "aa+", "a b +", "+", "-", "*", "/", "^", "a", "Z"};

// The straight-line programs' answers that are missing, not numbers or
// out of range, in the one form all of them use; `what` is a pattern for
// what was asked, `range` for what a number that does not fit is told.
std::string missingAnswer(const std::string& program, const std::string& kind, const std::string& what,
                          const std::string& range)
{
    return program + ": ((expected " + kind + " for|input ended before) (" + what + ")|(" + what + ") is (" +
           range + "))";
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
    return {missingAnswer(program, "an integer",
                          "the length|element [0-9]+ of [0-9]+|the value to insert|the position", intRange),
            program + ": the length must be at most " + std::to_string(longest)};
}

const std::vector<std::string> expressionErrors = {
    missingAnswer("rpneval", "a decimal number", "the value of [A-Za-z]", floatRange),
    "rpneval: input ended before the expression",
    "rpneval: the expression is longer than 20 characters",
    "rpneval: the expression is empty",
    "rpneval: the expression may hold only letters, blanks and the operators \\+ - \\* / \\^",
    "rpneval: an operator finds fewer than two values before it",
    "rpneval: the expression would hold more than ten values at once",
};

std::string repeated(const std::string& text, int count)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

// Every operation on a ring of three, and names looked for that it lacks.
const std::string ringEdited =
    "1\nAnn Bob Cy *\n7\n2\nDan\n3\nAnn\nEve\n4\nCy\nFay\n5\nGus\n6\nBob\n7\n6\nZed\n3\nZed\nHal\n"
    "4\nZed\nIvy\n6\nDan\n6\nGus\n7\n8\n";

// A ring built over another, edited after its last record and before its
// first, emptied and used empty, and a new one left unfinished at the end
// of input.
const std::string ringRebuilt =
    "1\nAnn Bob Cy *\n1\nAnn Bob Ann Dan *\n2\nEve\n3\nDan\nFay\n3\nZed\nGus\n4\nEve\nHal\n4\nBob\nIvy\n"
    "4\nZed\nJon\n5\nKim\n6\nHal\n6\nBob\n6\nKim\n6\nZed\n7\n1\nSolo *\n6\nSolo\n6\nSolo\n3\nSolo\nTwo\n"
    "4\nSolo\nTwo\n2\nAnn\n5\nBob\n7\n1\nCy Dan\n";

std::vector<Program> makePrograms()
{
    return {
        {"sortchain", Group::menu, {0}, {"List is empty", "Node not found"}, numbered(0, 10), Value::integer,
         {"3\n5\n3\n1\n1\n9\n8\n4\n5\n2\n6\n7\n4\n1\n5\n2\n4\nabc\n3\n4\n1\n2\n8\n9\n",
          "0\n-1\n10\n99999999999\n3\nabc\n8\n",
          "3\r\n5\r\n1 5\n3" + std::string(250, ' ') + "7\n8\n9",
          "4\n2\n6\n3\n42\n4\n42\n4\n",
          "3\n5\n3\n1\n1\n9\n2\n4\n5\n3\n7\n3\n3\n8\n9\n"}},
        {"namering", Group::menu, {0}, {}, with(numbered(0, 9), {"*"}), Value::name,
         {ringEdited,
          "1\n*\nA\n*\n7\n6\nA\n6\n*\n7\n0\n9\nx\n",
          "1\n" + std::string(100, 'a') + " B *\n7\n2\n" + std::string(90, 'c') + "\n7\n8\n",
          "6\nAnn\n3\nAnn\nBob\n4\nAnn\nBob\n2\nAnn\n5\nBob\n7\n", ringRebuilt}},
        {"rankline", Group::menu, {0, 1}, {}, numbered(0, 6), Value::integer,
         {"1\n5\n1\n2\n1\n8\n1\n2\n4\n3\n2\n4\nx\n0\n1\n-3\n3\n5\n",
          "2\n", "3\n", "4\n",
          "1\nabc\n7\n0\n6\nx\n3\n2\n2\n"}},
        {"twoends", Group::menu, {1}, {}, numbered(0, 5), Value::integer,
         {"1 3\n1 2 1\n1 1 2\n1 4 1\n1 5 2\n1 6\n3 1\n3 2\n2 1\n2 2\n3 1\n2 x\n0\n4\n",
          "2\n1\n3\n2\n4\n",
          "1\nabc\n7\n5\nx\n1 8 1\n3\n1\n",
          "1 1\n1 2 1\n1 3 2\n1 4 1\n1 5 2\n1 6\n3 1\n3 2\n2 1\n2 2\n1 7 2\n1 8 1\n"
          "2 2\n2 1\n2 1\n2 2\n2 1\n2 2\n3 1\n1 9\n1 10 2\n4\n"}},
        {"pilefixed", Group::menu, {0, 1}, {}, stackWords, Value::integer,
         {"1\n1\nY\n1\n2\nY\n3\nY\n2\nY\n0\nY\n1\nabc\n7\nY\n3\nN\n",
          pushes(1, 11), "2\nY\n", "3\nY\n", "1\n5\n \n"}},
        {"pilechain", Group::menu, {0, 1}, {}, stackWords, Value::integer,
         {"1\n1\nY\n1\n2\nY\n3\nY\n2\nY\n0\nY\n1\nabc\n7\nY\n3\nN\n",
          pushes(1, 12) + "3\nN\n", "2\nY\n", "3\nY\n2\n",
          pushes(1, 3) + "3\nY\n2\nY\n1\nabc\n4\nY\n0\nY\n2\nY\n2\nY\n2\nY\n3\nY\n" + pushes(5, 6) +
              "3\nY\n1\nxyz\n"}},
        {"rpneval", Group::straightLine, {0, 1}, expressionErrors, expressionWords, Value::floating,
         {"abc*+\n2\n3\n4\n",
          "ab/\n1\n0\n", "aa+\n1\n2\n", "ab^\n2\n5\n", "a+\n", "ab1\n",
          "abcdefghijklmnopqrstuvwxyz\n", "ab+\nx\n", "ab+\n1e50\n2\n", "\n", "ab+c*d/\n1.5\n2.5\n3\n4\n"}},
        {"slotput", Group::straightLine, {0, 1}, arrayErrors("slotput", 9), arrayWords, Value::integer,
         {"3\n1 2 3\n9\n2\n",
          "0\n9\n1\n", "3\n1 2 3\n9\n7\n", "3\n1 2 3\n9\n0\n", "10\n", "-1\n5\n1\n", "3\n1 2\n"}},
        {"slotadd", Group::straightLine, {0, 1}, arrayErrors("slotadd", 9), arrayWords, Value::integer,
         {"3\n1 2 3\n9\n",
          "0\n9\n", "9\n1 2 3 4 5 6 7 8 9\n10\n", "10\n", "3\n1 x\n"}},
        {"slotcut", Group::straightLine, {0, 1}, arrayErrors("slotcut", 100), arrayWords, Value::integer,
         {"4\n5 6 7 8\n2\n",
          "1\n5\n1\n", "4\n5 6 7 8\n9\n", "4\n5 6 7 8\n0\n", "101\n", "100\n" + repeated("7 ", 100) + "\n50\n"}},
        {"slottrim", Group::straightLine, {0, 1}, arrayErrors("slottrim", 100), arrayWords, Value::integer,
         {"4\n5 6 7 8\n",
          "0\n", "1\n7\n", "101\n", "-5\n", "100\n" + repeated("1 ", 100) + "\n"}},
        {"gridecho", Group::straightLine, {0, 1}, {elementErrors("gridecho", 9)}, {}, Value::integer,
         {"1 2 3 4 5 6 7 8 9\n",
          "1 2 3\n4 5 6\n7 8\n", "1 2 3 4 five\n", "-2147483648 2147483647 0 0 0 0 0 0 0\n"}},
        {"addrwalk", Group::silent, {0}, {}, {}, Value::integer, {""}},
        {"sumfive", Group::straightLine, {0, 1}, {elementErrors("sumfive", 5)}, {}, Value::integer,
         {"1 2 3 4 5\n",
          "2147483647 2147483647 2147483647 2147483647 2147483647\n", "1 2 three\n", "1 2\n"}},
        {"tenecho", Group::straightLine, {0, 1}, {elementErrors("tenecho", 10)}, {}, Value::integer,
         {"1 2 3 4 5 6 7 8 9 10\n",
          "1 2 3\n", "1 2 3 4 5 6 7 8 9 x\n"}},
        {"greeter", Group::silent, {0}, {}, {}, Value::integer, {""}},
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
