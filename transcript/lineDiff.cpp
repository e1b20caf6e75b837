#include "lineDiff.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t around = 3;
// Past this many cells the middle is shown as one change, not searched for
// common lines: a table of that size is the memory it costs.
constexpr std::size_t largestTable = std::size_t(1) << 22;

// One line of the edit: ' ' kept, '-' only before, '+' only after.
struct Edit {
    char kind;
    std::size_t before;  // index into before's lines (for ' ' and '-')
    std::size_t after;   // index into after's lines (for ' ' and '+')
};

using Lines = std::vector<std::string>;

// The lines between the common head and tail: a[head, head + n) against
// b[head, head + m).
struct Middle {
    std::size_t head;
    std::size_t n;
    std::size_t m;
};

// Lengths of the longest common subsequences of the middles from each pair
// of places on, filled from the end.
std::vector<std::vector<unsigned>> commonFrom(const Lines& a, const Lines& b, Middle middle)
{
    std::vector<std::vector<unsigned>> common(middle.n + 1, std::vector<unsigned>(middle.m + 1, 0));
    for (std::size_t i = middle.n; i-- > 0;)
        for (std::size_t j = middle.m; j-- > 0;)
            common[i][j] = a[middle.head + i] == b[middle.head + j] ? common[i + 1][j + 1] + 1
                                                                    : std::max(common[i + 1][j], common[i][j + 1]);
    return common;
}

// The middle's edits along a longest common subsequence.
void followCommon(const Lines& a, const Lines& b, Middle middle, std::vector<Edit>& script)
{
    std::vector<std::vector<unsigned>> common = commonFrom(a, b, middle);
    std::size_t head = middle.head;
    std::size_t n = middle.n;
    std::size_t m = middle.m;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[head + i] == b[head + j]) {
            script.push_back({' ', head + i++, head + j++});
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            script.push_back({'-', head + i++, head + j});
        } else {
            script.push_back({'+', head + i, head + j++});
        }
    }
}

// The middle as one change: all its lines before out, all after in.
void replaceAll(Middle middle, std::vector<Edit>& script)
{
    for (std::size_t i = 0; i < middle.n; ++i)
        script.push_back({'-', middle.head + i, middle.head});
    for (std::size_t j = 0; j < middle.m; ++j)
        script.push_back({'+', middle.head + middle.n, middle.head + j});
}

// How many lines a and b begin with alike.
std::size_t commonHead(const Lines& a, const Lines& b)
{
    std::size_t shorter = std::min(a.size(), b.size());
    std::size_t head = 0;
    while (head < shorter && a[head] == b[head])
        ++head;
    return head;
}

// How many lines they end with alike, of those past the common head.
std::size_t commonTail(const Lines& a, const Lines& b, std::size_t head)
{
    std::size_t most = std::min(a.size(), b.size()) - head;
    std::size_t tail = 0;
    while (tail < most && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    return tail;
}

std::vector<Edit> edits(const Lines& a, const Lines& b)
{
    std::size_t head = commonHead(a, b);
    std::size_t tail = commonTail(a, b, head);
    Middle middle{head, a.size() - head - tail, b.size() - head - tail};
    std::vector<Edit> script;
    for (std::size_t i = 0; i < head; ++i)
        script.push_back({' ', i, i});
    if ((middle.n + 1) * (middle.m + 1) <= largestTable)
        followCommon(a, b, middle, script);
    else
        replaceAll(middle, script);
    for (std::size_t i = 0; i < tail; ++i)
        script.push_back({' ', head + middle.n + i, head + middle.m + i});
    return script;
}

std::string shown(char kind, const std::string& line)
{
    std::string text = kind + line;
    if (text.back() != '\n')
        text += "\n\\ No newline at end of file\n";
    return text;
}

// Where the stretch that starts with the change at `at` ends: `around`
// kept lines after the last change closer than twice that.
std::size_t stretchEnd(const std::vector<Edit>& script, std::size_t at)
{
    std::size_t last = at;
    for (std::size_t k = at; k < script.size() && k <= last + 2 * around; ++k)
        if (script[k].kind != ' ')
            last = k;
    return std::min(script.size(), last + around + 1);
}

// The edits from `first` to before `end`: their @@ line, then each line.
std::string hunk(const std::vector<Edit>& script, std::size_t first, std::size_t end, const Lines& a, const Lines& b)
{
    std::size_t beforeCount = 0;
    std::size_t afterCount = 0;
    std::string body;
    for (std::size_t k = first; k < end; ++k) {
        const Edit& edit = script[k];
        beforeCount += edit.kind != '+' ? 1 : 0;
        afterCount += edit.kind != '-' ? 1 : 0;
        body += shown(edit.kind, edit.kind == '+' ? b[edit.after] : a[edit.before]);
    }
    std::size_t beforeStart = beforeCount > 0 ? script[first].before + 1 : script[first].before;
    std::size_t afterStart = afterCount > 0 ? script[first].after + 1 : script[first].after;
    return "@@ -" + std::to_string(beforeStart) + "," + std::to_string(beforeCount) + " +" +
           std::to_string(afterStart) + "," + std::to_string(afterCount) + " @@\n" + body;
}

}  // namespace

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string lineDiff(const std::string& before, const std::string& after, const std::string& beforeName,
                     const std::string& afterName)
{
    if (before == after)
        return "";
    std::vector<std::string> a = linesOf(before);
    std::vector<std::string> b = linesOf(after);
    std::vector<Edit> script = edits(a, b);
    std::string text = "--- " + beforeName + "\n+++ " + afterName + "\n";
    std::size_t at = 0;
    while (at < script.size()) {
        if (script[at].kind == ' ') {
            ++at;
            continue;
        }
        // A stretch starts `around` kept lines before its first change.
        std::size_t first = at >= around ? at - around : 0;
        std::size_t end = stretchEnd(script, at);
        text += hunk(script, first, end, a, b);
        at = end;
    }
    return text;
}
