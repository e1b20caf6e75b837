/*
 * Builds the class's results as one HTML page in a string, with its style inside it, so the page
 * needs no other file. resultsHtml writes the heading and the count of files scored, then the
 * learners, a chart for each question and the files set apart, leaving out a section that has
 * nothing to show. Text from transcripts and file names goes through escaped on its way into the
 * markup.
 */
#include "ResultsHtml.h"

#include <algorithm>

namespace {

// Goes through the text once, so the ampersands it writes are not escaped again: a<b becomes
// a&lt;b. Both quotes are covered too, which lets the result stand inside an attribute. Other
// bytes pass unchanged, so UTF-8 text stays whole.
std::string escaped(const std::string& text)
{
    std::string html;
    for (char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\'':
            html += "&#39;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

// The chart's three columns take the three divs that bar writes, in that order, and right, wrong
// and mistake are the kinds chart passes; change them together. The least width keeps a bar of 0%
// visible, and print-color-adjust asks for the colours on paper.
const char* const style =
    R"(body{font-family:system-ui,sans-serif;max-width:60rem;margin:2rem auto;padding:0 1rem;color:#111}
table{border-collapse:collapse}td,th{padding:.2rem .8rem;text-align:left;border-bottom:1px solid #ccc}
td.n{text-align:right}.chart{display:grid;grid-template-columns:minmax(8rem,22rem) minmax(4rem,28rem) 3rem;gap:.3rem .6rem;align-items:center;margin:.5rem 0 1.5rem}
.label{overflow-wrap:anywhere}.bar{height:1.2rem;min-width:2px;print-color-adjust:exact;-webkit-print-color-adjust:exact}
.right{background:#2b7a3d}.wrong{background:#b3261e}.mistake{background:#c77700}.count{text-align:right}
)";

// One bar of a chart: its label, a bar as long as its share of `most`.
std::string bar(const std::string& label, int count, int most, const char* kind)
{
    // Whole percent, rounded down: 1 of 3 gives 33. A chart where nothing was counted gets 0
    // instead of a division by zero.
    int width = most > 0 ? count * 100 / most : 0;
    // The label is escaped here, so callers pass it raw. The kind goes in as it is and must be a
    // class name from style.
    return "<div class=\"label\">" + escaped(label) + "</div><div><div class=\"bar " + kind +
           "\" style=\"width:" + std::to_string(width) + "%\"></div></div><div class=\"count\">" +
           std::to_string(count) + "</div>\n";
}

std::string chart(const ClassResults::Question& question)
{
    // Wrong answers are counted over every attempt, so one can outnumber the learners asked. With
    // 4 asked and one wrong answer given 6 times, the scale is 6, and 3 right draws a bar of 50%.
    int most = question.asked;
    for (const auto& each : question.wrongAnswers)
        most = std::max(most, each.second);
    std::string html = "<h3>" + escaped(question.name()) + "</h3>\n<p>" + std::to_string(question.right) + " of " +
                       std::to_string(question.asked) + " right</p>\n<div class=\"chart\">\n";
    html += bar("right", question.right, most, "right");
    for (const auto& [said, count] : question.wrongAnswers)
        html += bar(said, count, most, "wrong");
    for (const auto& [mistake, count] : question.mistakes)
        html += bar("mistake: " + mistake, count, most, "mistake");
    return html + "</div>\n";
}

}  // namespace

std::string resultsHtml(const ClassResults& results)
{
    const Exercise& exercise = results.exercise();
    // Kept unescaped, as it is escaped at each of its two uses, in the head and in the heading.
    std::string title = exercise.program.empty() ? "Results" : exercise.title + " (" + exercise.program + ")";
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       escaped(title) + "</title>\n<style>\n" + style + "</style>\n</head>\n<body>\n<h1>" +
                       escaped(title) + "</h1>\n";
    if (!exercise.instructions.empty())
        html += "<p>" + escaped(exercise.instructions) + "</p>\n";
    // The total takes in the files set apart: 18 learners and 2 files apart read "18 of 20 files
    // scored".
    html += "<p>" + std::to_string(results.learners().size()) + " of " +
            std::to_string(results.learners().size() + results.apart().size()) + " files scored</p>\n";
    if (!results.learners().empty()) {
        html += "<h2>Learners</h2>\n<table>\n<thead><tr><th>Learner</th><th>Right</th><th>Asked</th></tr></thead>\n"
                "<tbody>\n";
        for (const ClassResults::Learner& learner : results.learners())
            html += "<tr><td>" + escaped(learner.file) + "</td><td class=\"n\">" + std::to_string(learner.right) +
                    "</td><td class=\"n\">" + std::to_string(learner.asked) + "</td></tr>\n";
        html += "</tbody>\n</table>\n";
    }
    if (!results.questions().empty()) {
        html += "<h2>Questions</h2>\n<p>Each question: the learners whose last attempt was right, then each wrong "
                "answer and each mistake named, over every wrong attempt.</p>\n";
        for (const ClassResults::Question& question : results.questions())
            html += chart(question);
    }
    if (!results.apart().empty()) {
        html += "<h2>Not scored</h2>\n<ul>\n";
        for (const ClassResults::Apart& apart : results.apart())
            html += "<li>" + escaped(apart.file) + ": " + escaped(apart.why) + "</li>\n";
        html += "</ul>\n";
    }
    return html + "</body>\n</html>\n";
}
