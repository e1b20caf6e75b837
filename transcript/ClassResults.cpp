/*
 * Turns a class's judged files into one report. The constructor first settles which exercise the
 * class did, then tallies the answers of the scored files that belong to it, and last walks the
 * tallied questions once per learner to fill in marks and totals. The other files are set apart
 * with a reason. The text and the exit status are both derived from what the constructor stored.
 */
#include "ClassResults.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "hexEscape.h"

namespace {

using Key = std::tuple<long, bool, long>;  // answer, performed, step: the order questions come in

// The map hands its entries over in key order and the sort is stable, so equal counts stay in
// alphabetical order and the report does not depend on the order of the files.
ClassResults::Counts countsOf(const std::map<std::string, int>& tally)
{
    ClassResults::Counts counts(tally.begin(), tally.end());
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return counts;
}

// A learner's text, or a file's name, with its control bytes as \xHH, so
// that none can move the cursor or recolour the terminal it is shown on.
std::string printable(const std::string& text)
{
    std::string shown;
    for (char c : text) {
        // Without the cast, a platform whose char is signed would see bytes from 0x80 up as
        // negative, and so below 0x20, and would escape every UTF-8 letter.
        auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? hexEscape(byte) : std::string(1, c);
    }
    return shown;
}

std::string titleOf(const Exercise& exercise)
{
    return printable(exercise.title.empty() ? "(no title)" : exercise.title) + " (" + printable(exercise.program) + ")";
}

// The first few of the counts, "\"list: 1 5\" 3, \"list: 5 1\" 1".
std::string firstCounts(const ClassResults::Counts& counts, bool quoted)
{
    // With five counts, the first three are listed and ", and 2 more" follows.
    constexpr std::size_t shown = 3;
    std::string text;
    for (std::size_t i = 0; i < counts.size() && i < shown; ++i)
        text += (i > 0 ? ", " : "") + (quoted ? "\"" + printable(counts[i].first) + "\"" : printable(counts[i].first)) +
                " " + std::to_string(counts[i].second);
    if (counts.size() > shown)
        text += ", and " + std::to_string(counts.size() - shown) + " more";
    return text;
}

// The class's exercise: the one most files came from; of two as common,
// the one met first.
Exercise mostCommon(const std::vector<ResultsFile>& files)
{
    // A linear list instead of a map: it needs only equality of exercises, and it keeps the order
    // they were met in, which the stable sort below relies on to settle ties.
    std::vector<std::pair<Exercise, int>> exercises;
    for (const ResultsFile& file : files) {
        // A file without an exercise has no vote; otherwise many such files could outnumber the
        // real exercise.
        if (file.exercise.program.empty())
            continue;
        auto found = std::find_if(exercises.begin(), exercises.end(),
                                  [&](const auto& each) { return each.first == file.exercise; });
        if (found == exercises.end())
            exercises.emplace_back(file.exercise, 1);
        else
            ++found->second;
    }
    std::stable_sort(exercises.begin(), exercises.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return exercises.empty() ? Exercise{} : exercises.front().first;
}

// The class's questions as the learners' answers come, and each wrong
// answer and mistake named.
struct Tally {
    // All three maps share the same keys, so a question's wrong answers and mistakes can be joined
    // to it afterwards.
    std::map<Key, ClassResults::Question> questions;
    std::map<Key, std::map<std::string, int>> wrong;
    std::map<Key, std::map<std::string, int>> named;

    // One learner's answers; whether the last attempt at each was right.
    std::map<Key, bool> add(const std::vector<ResultsFile::Answer>& answers)
    {
        std::map<Key, bool> last;
        for (const ResultsFile::Answer& answer : answers) {
            Key key{answer.after, answer.performed, answer.step};
            ClassResults::Question& question = questions[key];
            question.performed = answer.performed;
            question.after = answer.after;
            question.step = answer.step;
            // A later attempt overwrites an earlier one, while each wrong attempt stays in the
            // tallies below. A learner who answers wrong and then right counts as right, yet the
            // wrong answer is still listed for the question.
            last[key] = answer.right;
            if (answer.right)
                continue;
            ++wrong[key][answer.said];
            if (!answer.mistake.empty())
                ++named[key][answer.mistake];
        }
        return last;
    }
};

}  // namespace

std::string ClassResults::Question::name() const
{
    return (performed ? "performed " : "predicted ") + ResultsFile::questionOf(performed, after, step);
}

ClassResults::ClassResults(const std::vector<ResultsFile>& files)
{
    anyRead = std::any_of(files.begin(), files.end(),
                          [](const ResultsFile& file) { return file.standing != ResultsFile::Standing::unread; });
    // Files that were not scored vote here as well, as long as they name an exercise.
    chosen = mostCommon(files);
    Tally tally;
    // Marks have to wait until every file is tallied: a later file may add a question that earlier
    // learners were never asked.
    std::vector<std::pair<std::string, std::map<Key, bool>>> lasts;
    for (const ResultsFile& file : files) {
        if (file.standing != ResultsFile::Standing::scored)
            notScored.push_back({file.path, file.why});
        else if (!(file.exercise == chosen))
            notScored.push_back({file.path, "from another exercise: " + titleOf(file.exercise)});
        else
            lasts.emplace_back(file.path, tally.add(file.answers));
    }
    // Indexing a key with no wrong attempts creates an empty tally, which gives an empty list of
    // counts.
    for (auto& [key, question] : tally.questions) {
        question.wrongAnswers = countsOf(tally.wrong[key]);
        question.mistakes = countsOf(tally.named[key]);
    }
    for (const auto& [file, last] : lasts) {
        Learner learner{file, 0, 0, {}};
        // Each learner gets a mark for every question, asked or not, so that the position in marks
        // matches the position in the list of questions.
        for (auto& [key, question] : tally.questions) {
            auto found = last.find(key);
            // Marks of 1 and 0 double as the amount added to the right totals; -1 must be skipped
            // before the sums, or it would lower them.
            int mark = found == last.end() ? -1 : found->second ? 1 : 0;
            learner.marks.push_back(mark);
            if (mark < 0)
                continue;
            ++learner.asked;
            ++question.asked;
            learner.right += mark;
            question.right += mark;
        }
        scored.push_back(learner);
    }
    // Copied only now, when the totals are complete, and from the same map, so the order agrees
    // with the marks.
    for (const auto& each : tally.questions)
        asked.push_back(each.second);
}

std::string ClassResults::text() const
{
    std::string text;
    if (!chosen.program.empty()) {
        text += titleOf(chosen) + ": " + std::to_string(scored.size()) + " of " +
                std::to_string(scored.size() + notScored.size()) + " files scored\n";
        if (!scored.empty())
            text += "\nlearners (questions right of asked; a question is right when its last attempt is):\n";
        // Widths are taken from the escaped names, since escaping lengthens a name and the scores
        // would otherwise not line up. They count bytes, not characters.
        std::size_t widest = 0;
        for (const Learner& learner : scored)
            widest = std::max(widest, printable(learner.file).size());
        for (const Learner& learner : scored) {
            std::string name = printable(learner.file);
            text += "  " + name + std::string(widest - name.size() + 2, ' ') + std::to_string(learner.right) + "/" +
                    std::to_string(learner.asked) + "\n";
        }
        if (!asked.empty())
            text += "\nquestions:\n";
        for (const Question& question : asked) {
            text += "  " + question.name() + ": " + std::to_string(question.right) + " of " +
                    std::to_string(question.asked) + " right\n";
            if (!question.wrongAnswers.empty())
                text += "    wrong answers: " + firstCounts(question.wrongAnswers, true) + "\n";
            if (!question.mistakes.empty())
                text += "    mistakes: " + firstCounts(question.mistakes, false) + "\n";
        }
    } else {
        text += "no file holds an exercise\n";
    }
    if (!notScored.empty())
        text += "\nnot scored:\n";
    for (const Apart& left : notScored)
        text += "  " + printable(left.file) + ": " + printable(left.why) + "\n";
    return text;
}

// An empty list of files also gives 2, because nothing in it was read.
int ClassResults::status() const
{
    if (!anyRead)
        return 2;
    return notScored.empty() ? 0 : 1;
}
