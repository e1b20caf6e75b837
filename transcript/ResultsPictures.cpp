/*
 * Runs the pictured build through a recorded session and keeps the pictures it writes to standard
 * error. The constructor does all the work: it types the answers, brings the child to its recorded
 * ending, then parses the standard error collected over the whole run. The lookups afterwards only
 * index what that parse stored. The first reason for stopping early is kept in `why`, and pictures
 * written before a failure are still parsed.
 */
#include "ResultsPictures.h"

#include <algorithm>

#include "PipeChild.h"
#include "stopReason.h"

namespace {

// Pictures are many times the size of the output they go with.
constexpr std::size_t pictureShare = 64;
constexpr std::size_t mostPictureBytes = std::size_t{1} << 30;

// An index out of range on either side gives "", so callers may pass N - 1 without checking N.
std::string at(const std::vector<std::string>& texts, long index)
{
    return index >= 0 && static_cast<std::size_t>(index) < texts.size() ? texts[static_cast<std::size_t>(index)] : "";
}

}  // namespace

ResultsPictures::ResultsPictures(const Transcript& transcript, const std::string& pictured,
                                 const Replay::Limits& limits)
{
    PipeChild::Setup setup;
    // An output cap of 1 MiB allows 64 MiB here; from 16 MiB up, the 1 GiB ceiling holds.
    setup.outputCap = cap = std::min(mostPictureBytes, limits.outputCap * pictureShare);
    PipeChild child(pictured, setup);
    type(child, transcript, limits);
    Outcome outcome;
    // A reason set while typing skips the waits below, which could otherwise replace it.
    if (!why.empty()) {
        outcome = child.end();
    } else if (transcript.ending.waiting) {
        // A session left waiting must reach one more wait after its last answer; that wait's
        // picture is what afterAnswer gives for it.
        outcome = waited(child, limits) ? child.end() : child.outcome();
    } else {
        outcome = child.finish(limits.wait);
        if (outcome.flooded)
            why = "the pictured build: " + stopReason::flooded(cap);
        else if (outcome.timedOut)
            why = "the pictured build: " + stopReason::unended(limits.wait, "after its last answer");
    }
    take(outcome.err);
    if (why.empty() && end.empty() && !transcript.ending.waiting)
        why = "the pictured build showed no picture at its end";
}

// Each answer is typed once the build waits for it, so that each wait is
// the one before the next answer, as on the page.
void ResultsPictures::type(PipeChild& child, const Transcript& transcript, const Replay::Limits& limits)
{
    const std::deque<Entry>& entries = transcript.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Text typed but cut off by Ctrl-C is not sent, just as Transcript::input leaves it out.
        bool interrupted = i + 1 < entries.size() && entries[i + 1].kind == Entry::Kind::interrupt;
        if (entries[i].kind == Entry::Kind::typed && !interrupted) {
            if (!waited(child, limits))
                return;
            child.send(std::string(transcript.text(entries[i])));
            ++typed;
        } else if (entries[i].kind == Entry::Kind::interrupt) {
            if (waited(child, limits))
                child.interrupt();
            return;
        } else if (entries[i].kind == Entry::Kind::endOfInput) {
            return;
        }
    }
}

bool ResultsPictures::waited(PipeChild& child, const Replay::Limits& limits)
{
    Child::State state = child.waitForInput(limits.wait);
    // With two answers typed, the message names answer 3.
    std::string next = "answer " + std::to_string(typed + 1);
    if (state == Child::State::ended)
        why = "the pictured build ended before " + next;
    else if (state == Child::State::flooded)
        why = "the pictured build: " + stopReason::flooded(cap);
    else if (state == Child::State::timedOut)
        why = "the pictured build, before " + next + ": " + stopReason::stuck(limits.wait);
    return state == Child::State::waiting;
}

void ResultsPictures::take(const std::string& err)
{
    // steps stays one longer than waits: each wait opens the list for the answer that follows it.
    steps.assign(1, {});
    const std::string mark = "picture ";
    for (std::size_t start = 0; start < err.size();) {
        std::size_t stop = err.find('\n', start);
        // A last line with no line end, as when the build is cut off, is dropped.
        if (stop == std::string::npos)
            break;
        std::size_t colon = err.find(": ", start);
        // The colon may be found on a later line, or not at all; both fail this test.
        if (err.compare(start, mark.size(), mark) == 0 && colon < stop) {
            std::string kind = err.substr(start + mark.size(), colon - start - mark.size());
            std::string text = err.substr(colon + 2, stop - colon - 2);
            if (kind == "wait") {
                waits.push_back(std::move(text));
                steps.emplace_back();
            } else if (kind == "step") {
                steps.back().push_back(std::move(text));
            } else if (kind == "passed") {
                // Steps past the most a wait shows are counted, not shown.
                steps.back().resize(steps.back().size() + std::min<std::size_t>(std::stoul(text), 1u << 20));
            } else if (kind == "end") {
                end = std::move(text);
            }
        }
        start = stop + 1;
    }
}

std::string ResultsPictures::beforeAnswer(long answer) const
{
    return at(waits, answer - 1);
}

std::string ResultsPictures::afterAnswer(long answer) const
{
    // After three waits, answer 2 gives waits[2], and answer 3 gives the end picture.
    if (answer >= 0 && static_cast<std::size_t>(answer) < waits.size())
        return waits[static_cast<std::size_t>(answer)];
    return static_cast<std::size_t>(answer) == waits.size() ? end : "";
}

// Passed steps hold empty places, so numbers stay true: one step, "passed 3", then another makes
// the last one step 5.
std::string ResultsPictures::step(long answer, long step) const
{
    if (answer < 0 || static_cast<std::size_t>(answer) >= steps.size())
        return "";
    return at(steps[static_cast<std::size_t>(answer)], step - 1);
}
