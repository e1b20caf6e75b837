/*
 * Scores one transcript again, passing it through a row of gates and stopping at the first that
 * fails. judge reads and parses the file, matches its program to its exercise, finds the program's
 * two builds and replays the session piped; only then does judgeLines take up the predictions and
 * steps. judgeLine works each verdict out from the pictures ResultsPictures gives, and judgeLines
 * holds it against the one written in the file. Every failure goes through refuse, so a result
 * still standing as scored has passed all the gates.
 */
#include "ResultsFile.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <tuple>

#include <nlohmann/json.hpp>

#include "Judge.h"
#include "ResultsPictures.h"
#include "textFile.h"

namespace {

using nlohmann::json;

// None stands both for empty text and for text that is not JSON, so callers test one thing. The
// JSON value null does parse, and counts as present.
std::optional<json> parsed(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, which the
    // next test catches, instead of a throw that would leave judgeLine half way.
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::string verdictOf(bool right, const std::string& mistake)
{
    return right ? "right" : mistake.empty() ? "wrong" : "wrong (" + mistake + ")";
}

// Whether the text stops before its status line, as a file cut short does.
bool truncated(const std::string& text, const Transcript::Malformed& malformed)
{
    // A last line without its newline still counts: "a\nb" has one newline but two lines. The text
    // must not be empty, since back() looks at its last character; judge tests that first.
    long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + (text.back() == '\n' ? 0 : 1);
    return malformed.place.line >= lines;
}

}  // namespace

std::string ResultsFile::questionOf(bool performed, long after, long step)
{
    return performed ? "answer " + std::to_string(after) + ", step " + std::to_string(step)
                     : "after answer " + std::to_string(after);
}

// The first refusal stands and later ones are dropped, so the reason shown is that of the earliest
// gate that failed. Answers already gathered are left in place, so a caller must look at standing
// before counting them.
void ResultsFile::refuse(Standing how, const std::string& reason)
{
    if (standing != Standing::scored)
        return;
    standing = how;
    why = reason;
}

ResultsFile ResultsFile::judge(const std::string& path, const ProgramLookup& lookup, const Replay::Limits& limits)
{
    ResultsFile file;
    file.path = path;
    std::string text;
    std::string why;
    if (!readTextFile(path, text, why)) {
        file.refuse(Standing::unread, why);
        return file;
    }
    Transcript transcript;
    try {
        transcript = Transcript::parse(text);
    } catch (const Transcript::Malformed& malformed) {
        // The test for empty text has to come first, as truncated reads the last character. An
        // empty file that does not parse is therefore unread, not cut short.
        if (!text.empty() && truncated(text, malformed))
            file.refuse(Standing::noReplay, "truncated: it ends before its status line");
        else
            file.refuse(Standing::unread, malformed.in(path));
        return file;
    }
    file.exercise = transcript.exercise;
    if (transcript.exercise.program.empty()) {
        file.refuse(Standing::notFromPage, "not from an exercise: it has no exercise lines");
        return file;
    }
    // The session names its program by name alone: nothing a file holds
    // picks a path to run.
    std::string program = ProgramLookup::fileName(transcript.command);
    // The exercise's program is known not to be empty here, so a session that names no program
    // fails this comparison too and is refused with its own wording.
    if (program != transcript.exercise.program) {
        file.refuse(Standing::edited, "its exercise is one of " + transcript.exercise.program + ", its session " +
                                          (program.empty() ? "names no program" : "one of " + program));
        return file;
    }
    std::string native = lookup.find(program);
    // Nothing has been run yet: the name must be one of the suite's and its build must be found
    // before Replay is given a path.
    if (!ProgramLookup::isSuiteProgram(program) || native.empty()) {
        file.refuse(Standing::noReplay, lookup.why(program));
        return file;
    }
    std::string pictured = lookup.findPictured(program);
    if (pictured.empty()) {
        file.refuse(Standing::noReplay, lookup.whyNoPictured(program));
        return file;
    }
    try {
        Replay replay(transcript, path, native, limits);
        Replay::Differences differences = replay.piped();
        if (!differences.empty()) {
            // Only the first difference is reported, and only the first line of its report, so
            // that why stays a single line. Without a newline, find gives npos and substr keeps
            // the whole text.
            std::string report = replay.report(Replay::Differences{differences.front()});
            file.refuse(Standing::noReplay, "does not replay: " + report.substr(0, report.find('\n')));
            return file;
        }
        file.judgeLines(transcript, pictured, limits);
    } catch (const std::exception& e) {
        // Catches a program that cannot be started, and also whatever judgeLines throws, so one
        // bad file yields a refused result and does not end the caller's run over a class.
        file.refuse(Standing::noReplay, std::string("does not replay: ") + e.what());
    }
    return file;
}

// The first difference between the session's first answers and the
// exercise's set-up, or "".
std::string ResultsFile::setupDifference(const Transcript& transcript)
{
    const std::vector<std::string>& setup = transcript.exercise.setup;
    std::size_t typed = 0;
    for (const Entry& entry : transcript.entries) {
        // Once the whole set-up has matched, the answers that follow are the learner's own and are
        // not compared. With a set-up of 3 and 5, typing 3, 5, 9 passes, while 3, 4 gives "answer
        // 2 is not 5".
        if (typed == setup.size())
            break;
        if (entry.kind != Entry::Kind::typed)
            continue;
        std::string answer(transcript.text(entry));
        // Typed text carries the newline that ended it, while the set-up is compared without one.
        // Just one is taken off.
        if (!answer.empty() && answer.back() == '\n')
            answer.pop_back();
        if (answer != setup[typed])
            return "answer " + std::to_string(typed + 1) + " is not " + setup[typed];
        ++typed;
    }
    return typed < setup.size() ? "it has fewer answers" : "";
}

void ResultsFile::judgeLines(const Transcript& transcript, const std::string& pictured, const Replay::Limits& limits)
{
    // A fixed exercise starts from its own set-up, not one the learner
    // found easier.
    if (!transcript.exercise.fresh) {
        std::string differs = setupDifference(transcript);
        if (!differs.empty())
            return refuse(Standing::edited, "its session does not begin with the exercise's set-up: " + differs);
    }
    ResultsPictures pictures(transcript, pictured, limits);
    if (!pictures.failure().empty())
        return refuse(Standing::noReplay, "does not replay: " + pictures.failure());
    std::map<std::tuple<bool, long, long>, int> attempts;
    for (const Prediction& line : transcript.predictions) {
        std::optional<Answer> answer = judgeLine(line, pictures);
        // judgeLine has already refused the file with its reason, so there is nothing to add here.
        if (!answer)
            return;
        std::string question = questionIn(*answer);
        if (answer->right != line.right || answer->mistake != line.mistake)
            return refuse(Standing::edited, question + " is written " + verdictOf(line.right, line.mistake) +
                                                "; judged again, it is " + verdictOf(answer->right, answer->mistake));
        // Attempts are counted for each question, a prediction having step 0. A new key starts at
        // 0, so the first attempt counts 1; where the exercise allows 2, the third is refused.
        if (++attempts[{answer->performed, answer->after, answer->step}] > transcript.exercise.attempts)
            return refuse(Standing::edited, question + " has more attempts than the exercise's " +
                                                std::to_string(transcript.exercise.attempts));
        answers.push_back(*answer);
    }
}

std::string ResultsFile::questionIn(const Answer& answer)
{
    return (answer.performed ? "the step performed at " : "the prediction ") +
           questionOf(answer.performed, answer.after, answer.step);
}

std::optional<ResultsFile::Answer> ResultsFile::judgeLine(const Prediction& line, const ResultsPictures& pictures)
{
    Answer answer;
    answer.performed = line.performed;
    answer.after = line.after;
    answer.said = Judge::describe(line.said);
    std::optional<json> said = parsed(line.said);
    std::string before = pictures.beforeAnswer(line.after);
    std::string after = pictures.afterAnswer(line.after);
    if (line.performed) {
        // at() is reached only for an object that holds the key. The pointer leads into said,
        // which must outlive it.
        const json* step = said && said->is_object() && said->contains("step") ? &said->at("step") : nullptr;
        answer.step = step != nullptr && step->is_number_integer() ? step->get<long>() : 0;
        // A step is judged from the picture just before it: step 3 goes from picture 2 to picture
        // 3. Step 1 keeps the picture before the answer as its start.
        if (answer.step > 1)
            before = pictures.step(line.after, answer.step - 1);
        after = pictures.step(line.after, answer.step);
    }
    std::optional<json> from = parsed(before);
    std::optional<json> to = parsed(after);
    if (!said || !from || !to) {
        refuse(Standing::unjudged, questionIn(answer) + " cannot be judged: " +
                                       (!said ? "what was answered is not the form it is written in"
                                              : "the program showed no such picture"));
        return std::nullopt;
    }
    // The judge gets the answer as it was written; the parsed form above served to check it and to
    // find the step.
    std::optional<Judgement> judged =
        line.performed ? Judge::step(*from, *to, line.said) : Judge::prediction(*from, *to, line.said);
    if (!judged) {
        refuse(Standing::unjudged, questionIn(answer) + " cannot be judged");
        return std::nullopt;
    }
    answer.right = judged->right;
    // A right answer never carries a mistake, so a line written as right with a mistake beside it
    // fails the comparison in judgeLines.
    answer.mistake = judged->right ? "" : judged->mistake;
    return answer;
}
