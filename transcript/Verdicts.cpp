/*
 * Turns a batch of verdicts into a plain summary, JUnit XML, TAP and an exit status. The summary
 * and the JUnit text both work from groups(), which gathers neighbouring verdicts of one program
 * and counts them, while TAP and the status walk the flat list. Groups point into the stored list
 * instead of copying it, so they must not outlive the object. Output follows the order in which
 * the verdicts were given.
 */
#include "Verdicts.h"

#include <cstdio>
#include <utility>

#include "hexEscape.h"

namespace {

// Text fit for an attribute or an element of XML 1.0 in UTF-8: a byte
// that could break either (a control byte, one that is not ASCII, since a
// file name need not be UTF-8) stands as \xHH.
std::string xmlText(const std::string& bytes)
{
    std::string text;
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&':
            text += "&amp;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '"':
            text += "&quot;";
            break;
        case '\'':
            text += "&apos;";
            break;
        default:
            // Line feeds and tabs stay as they are, so a report of several lines keeps its layout
            // inside its element.
            if ((byte < 0x20 && c != '\n' && c != '\t') || byte > 0x7e)
                text += hexEscape(byte);
            else
                text += c;
        }
    }
    return text;
}

// A name in a TAP description: a line end or other control byte in a
// file's name would end the line early, and a # would start a directive
// (a folder named "s41 # TODO" would make a failure a TODO); TAP escapes
// it, and the backslash, with a backslash.
std::string oneLine(const std::string& bytes)
{
    std::string text;
    for (char c : bytes) {
        if (c == '#' || c == '\\')
            text += '\\';
        // Without the cast, where char is signed, a byte such as 0xC3 would be negative, count as
        // a control byte and be escaped; with it, UTF-8 names pass unchanged.
        text += static_cast<unsigned char>(c) < 0x20 ? hexEscape(static_cast<unsigned char>(c)) : std::string(1, c);
    }
    return text;
}

std::string seconds(double value)
{
    char text[32];
    // Any duration a run takes fits; the length is not needed.
    static_cast<void>(std::snprintf(text, sizeof text, "%.3f", value));
    return text;
}

std::string plural(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

// Inside the initializer's parentheses `all` is the parameter, which hides the member of the same
// name.
Verdicts::Verdicts(std::vector<Verdict> all, double seconds) : all(std::move(all)), wallSeconds(seconds) {}

std::vector<Verdicts::Group> Verdicts::groups() const
{
    std::vector<Group> found;
    for (const Verdict& verdict : all) {
        // Only the last group is compared, so programs in the order A, A, B, A give three groups;
        // one program's verdicts must stand together to be counted together.
        if (found.empty() || found.back().program != verdict.program)
            found.push_back({verdict.program, {}, 0, 0, 0});
        // Taken after the push_back, which may move the groups elsewhere in memory; the reference
        // is used only within this pass.
        Group& group = found.back();
        group.verdicts.push_back(&verdict);
        group.failures += verdict.kind == Verdict::Kind::differs ? 1 : 0;
        group.errors += verdict.kind == Verdict::Kind::unusable ? 1 : 0;
        group.seconds += verdict.seconds;
    }
    return found;
}

std::string Verdicts::summary() const
{
    std::string text;
    int passed = 0;
    std::vector<Group> byProgram = groups();
    for (const Group& group : byProgram) {
        // Passes are not counted by groups() but are what remains: 5 verdicts with 1 failure and 1
        // error leave 3.
        int groupPassed = static_cast<int>(group.verdicts.size()) - group.failures - group.errors;
        passed += groupPassed;
        text += group.program + ": " + std::to_string(groupPassed) + " of " +
                plural(static_cast<int>(group.verdicts.size()), "session", "sessions") + " passed\n";
        for (const Verdict* verdict : group.verdicts)
            if (verdict->kind != Verdict::Kind::passed)
                text += "  " + verdict->headline() + "\n";
    }
    if (byProgram.size() > 1)
        text += "all: " + std::to_string(passed) + " of " + plural(static_cast<int>(all.size()), "check", "checks") +
                " passed\n";
    return text;
}

std::string Verdicts::junit() const
{
    int failures = 0;
    int errors = 0;
    // The suites are built first because the root element, which precedes them in the output,
    // needs the totals this loop adds up.
    std::string suites;
    for (const Group& group : groups()) {
        failures += group.failures;
        errors += group.errors;
        suites += "  <testsuite name=\"" + xmlText(group.program) + "\" tests=\"" +
                  std::to_string(group.verdicts.size()) + "\" failures=\"" + std::to_string(group.failures) +
                  "\" errors=\"" + std::to_string(group.errors) + "\" time=\"" + seconds(group.seconds) + "\">\n";
        for (const Verdict* verdict : group.verdicts) {
            suites += "    <testcase name=\"" + xmlText(verdict->transcript) + "\" classname=\"" +
                      xmlText(group.program) + "\" time=\"" + seconds(verdict->seconds) + "\"";
            if (verdict->kind == Verdict::Kind::passed) {
                suites += "/>\n";
                continue;
            }
            const char* element = verdict->kind == Verdict::Kind::differs ? "failure" : "error";
            suites += ">\n      <" + std::string(element) + " message=\"" + xmlText(verdict->headline()) + "\">" +
                      xmlText(verdict->report) + "</" + element + ">\n    </testcase>\n";
        }
        suites += "  </testsuite>\n";
    }
    // A suite's time is the sum of its verdicts' times, but the root's is the wall time: two 1 s
    // checks run side by side give a suite 2.000 and the root about 1.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"dsdemos-transcript check\" tests=\"" +
           std::to_string(all.size()) + "\" failures=\"" + std::to_string(failures) + "\" errors=\"" +
           std::to_string(errors) + "\" time=\"" + seconds(wallSeconds) + "\">\n" + suites + "</testsuites>\n";
}

std::string Verdicts::tap() const
{
    std::string text = "TAP version 13\n1.." + std::to_string(all.size()) + "\n";
    int number = 0;
    for (const Verdict& verdict : all) {
        text += std::string(verdict.kind == Verdict::Kind::passed ? "ok " : "not ok ") + std::to_string(++number) +
                " - " + oneLine(verdict.program) + " " + oneLine(verdict.transcript) + "\n";
        // The report as diagnostics, each line behind a "# ".
        std::size_t start = 0;
        // For "ab\nc" the passes take 0 to 2, then 3 to 4, and start becomes 5, past the size. An
        // empty report gives no line, and a final line end adds no blank one.
        while (start < verdict.report.size()) {
            std::size_t end = verdict.report.find('\n', start);
            if (end == std::string::npos)
                end = verdict.report.size();
            text += "# " + verdict.report.substr(start, end - start) + "\n";
            start = end + 1;
        }
    }
    return text;
}

int Verdicts::status() const
{
    int status = 0;
    for (const Verdict& verdict : all) {
        // Returns at once because nothing outranks 2, whereas a difference is only remembered,
        // since an unusable verdict may still follow. An empty batch gives 0.
        if (verdict.kind == Verdict::Kind::unusable)
            return 2;
        if (verdict.kind == Verdict::Kind::differs)
            status = 1;
    }
    return status;
}
