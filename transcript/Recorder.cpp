#include "Recorder.h"

#include <algorithm>
#include <utility>

#include "PipeChild.h"
#include "PtyChild.h"
#include "TranscriptWriter.h"
#include "lineDiff.h"
#include "stopReason.h"

namespace {

// What the program wrote, from what the screen shows: the terminal put a
// CR before each of its line ends.
std::string written(const std::string& shown)
{
    std::string bytes;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (!(shown[i] == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n'))
            bytes += shown[i];
    return bytes;
}

std::string echoOf(const std::string& typed)
{
    std::string shown;
    for (char c : typed)
        shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return shown;
}

}  // namespace

// The screen does not show whether a line end right after the end of
// input is the one a program writes only to a terminal: the same answers
// piped say so.
Transcript Recorder::ownLineEnds(Transcript transcript) const
{
    auto lineEnd = std::find_if(transcript.entries.begin(), transcript.entries.end(),
                                [](const Entry& entry) { return entry.terminalOnly; });
    if (lineEnd == transcript.entries.end())
        return transcript;
    PipeChild::Setup setup;
    setup.outputCap = outputCap;
    PipeChild child(program, setup);
    child.send(transcript.input());
    Outcome piped = child.finish(wait);
    std::string expected;
    for (const Entry& entry : transcript.entries)
        if (entry.kind == Entry::Kind::output && !entry.terminalOnly)
            expected += transcript.text(entry);
    if (piped.out != expected && piped.out.size() == expected.size() + 1)
        lineEnd->terminalOnly = false;
    return transcript;
}

Recorder::Recorder(std::string program, std::chrono::milliseconds wait, std::size_t outputCap)
    : program(std::move(program)), wait(wait), outputCap(outputCap)
{
}

Recorder::Recording Recorder::run(const std::vector<std::string>& answers, bool errorsApart) const
{
    PtyChild::Setup setup;
    setup.errorsApart = errorsApart;
    setup.outputCap = outputCap;
    PtyChild terminal(program, setup);
    if (!terminal.started())
        throw Stalled("cannot run " + program);
    Recording recording;
    std::size_t next = 0;
    std::size_t screenSeen = 0;
    std::size_t errorsSeen = 0;
    std::string echo;
    bool inputEnded = false;
    bool handedOver = false;  // a ^D handed an answer over; the end is still to come
    for (;;) {
        PtyChild::State state = terminal.waitForInput(wait);
        std::string shown = terminal.screen().substr(screenSeen);
        screenSeen = terminal.screen().size();
        if (shown.compare(0, echo.size(), echo) == 0)
            shown.erase(0, echo.size());
        echo.clear();
        Stretch stretch;
        stretch.output = written(shown);
        stretch.errors = terminal.errors().substr(errorsSeen);
        errorsSeen = terminal.errors().size();
        switch (state) {
        case PtyChild::State::ended:
            recording.stretches.push_back(stretch);
            recording.ending = {terminal.status(), terminal.signal()};
            return recording;
        case PtyChild::State::timedOut:
            throw Stalled(stopReason::stuck(wait));
        case PtyChild::State::flooded:
            throw Stalled(stopReason::flooded(outputCap));
        case PtyChild::State::waiting:
            break;
        }
        if (inputEnded) {
            // A terminal reports the end of input once; a pipe would go on.
            if (!handedOver)
                throw Stalled("the program reads on after the end of input, and waits for another Ctrl-D");
            terminal.send("\x04");
            handedOver = false;
        } else if (next == answers.size()) {
            terminal.send("\x04");
            stretch.then = Stretch::Then::ended;
            inputEnded = true;
        } else {
            stretch.typed = answers[next++];
            echo = echoOf(stretch.typed);
            if (stretch.typed.back() == '\n') {
                terminal.send(stretch.typed);
                stretch.then = Stretch::Then::typed;
            } else {
                // The first ^D hands the answer over; the program, reading
                // on, gets the end of input from the next one.
                terminal.send(stretch.typed + "\x04");
                stretch.then = Stretch::Then::typedAndEnded;
                inputEnded = true;
                handedOver = true;
            }
        }
        recording.stretches.push_back(stretch);
    }
}

// Where in a stretch's output its errors go: where the run with both
// streams on the screen had them, or else where the first line begins.
std::size_t Recorder::errorsAt(const Stretch& stretch, const std::string& merged, bool lineStart)
{
    if (stretch.errors.empty())
        return 0;
    for (std::size_t at = 0; at <= stretch.output.size(); ++at)
        if (merged.compare(0, at, stretch.output, 0, at) == 0 &&
            merged.compare(at, stretch.errors.size(), stretch.errors) == 0 &&
            merged.compare(at + stretch.errors.size(), std::string::npos, stretch.output, at) == 0)
            return at;
    std::size_t end = stretch.output.find('\n');
    return lineStart ? 0 : end == std::string::npos ? stretch.output.size() : end + 1;
}

Transcript Recorder::record(const std::string& answers, const std::string& command) const
{
    // A terminal would act on such an answer, or echo it otherwise.
    std::vector<std::string> lines = linesOf(answers);
    if (!std::all_of(lines.begin(), lines.end(), TranscriptWriter::typable))
        return recordPiped(answers, command);
    Recording recording = run(lines, true);
    // Where standard error came among the output the screen alone shows:
    // the same answers again, with both streams on the screen.
    bool errors = std::any_of(recording.stretches.begin(), recording.stretches.end(),
                              [](const Stretch& stretch) { return !stretch.errors.empty(); });
    Recording onScreen;
    if (errors)
        onScreen = run(lines, false);
    Transcript transcript;
    transcript.command = command;
    bool lineStart = true;
    for (std::size_t i = 0; i < recording.stretches.size(); ++i) {
        const Stretch& stretch = recording.stretches[i];
        std::size_t split =
            errorsAt(stretch, i < onScreen.stretches.size() ? onScreen.stretches[i].output : "", lineStart);
        transcript.addOutput(stretch.output.substr(0, split));
        transcript.addError(stretch.errors);
        transcript.addOutput(stretch.output.substr(split));
        std::string last = stretch.output.substr(split).empty() ? stretch.errors : stretch.output.substr(split);
        if (!last.empty())
            lineStart = last.back() == '\n';
        switch (stretch.then) {
        case Stretch::Then::typed:
            transcript.addTyped(stretch.typed);
            lineStart = true;
            break;
        case Stretch::Then::typedAndEnded:
            transcript.addTyped(stretch.typed);
            transcript.addEndOfInput();
            break;
        case Stretch::Then::ended:
            transcript.addEndOfInput();
            break;
        case Stretch::Then::more:
            break;
        }
    }
    transcript.ending = recording.ending;
    // Where data lies differs from run to run and between builds.
    transcript.markAddresses();
    return ownLineEnds(transcript);
}

// Both streams in the order the run with one pipe for both had them: each
// line of standard error where it stands whole in that run, the output
// around it; where the two runs do not agree, the errors after the output.
void Recorder::addInterleaved(Transcript& transcript, const Outcome& apart, const std::string& merged)
{
    const std::string& out = apart.out;
    const std::string& err = apart.err;
    std::vector<std::pair<bool, std::string>> pieces;  // (is an error, bytes)
    std::size_t o = 0;
    std::size_t e = 0;
    std::size_t m = 0;
    while (m < merged.size()) {
        std::size_t lineEnd = err.find('\n', e);
        std::size_t length = lineEnd == std::string::npos ? err.size() - e : lineEnd + 1 - e;
        if (length > 0 && merged.compare(m, length, err, e, length) == 0) {
            pieces.emplace_back(true, err.substr(e, length));
            e += length;
            m += length;
        } else if (o < out.size() && merged[m] == out[o]) {
            if (pieces.empty() || pieces.back().first)
                pieces.emplace_back(false, "");
            pieces.back().second += out[o++];
            ++m;
        } else {
            break;
        }
    }
    if (m != merged.size() || o != out.size() || e != err.size())
        pieces = {{false, out}, {true, err}};
    for (const auto& piece : pieces) {
        if (piece.first)
            transcript.addError(piece.second);
        else
            transcript.addOutput(piece.second);
    }
}

Transcript Recorder::recordPiped(const std::string& answers, const std::string& command) const
{
    PipeChild::Setup setup;
    setup.outputCap = outputCap;
    Outcome runs[2];
    for (PipeChild::Streams streams : {PipeChild::Streams::separate, PipeChild::Streams::merged}) {
        setup.streams = streams;
        PipeChild child(program, setup);
        child.send(answers);
        Outcome& outcome = runs[streams == PipeChild::Streams::merged ? 1 : 0];
        outcome = child.finish(wait);
        if (outcome.timedOut)
            throw Stalled(stopReason::unended(wait, "of the end of its input"));
        if (outcome.flooded)
            throw Stalled(stopReason::flooded(outputCap));
    }
    Transcript transcript;
    transcript.command = command;
    transcript.piped = true;
    for (const std::string& answer : linesOf(answers)) {
        transcript.addTyped(answer);
        if (answer.back() != '\n')
            transcript.addEndOfInput();
    }
    addInterleaved(transcript, runs[0], runs[1].out);
    // Through a pipe, a line end after the end of input is the program's own.
    for (Entry& entry : transcript.entries)
        entry.terminalOnly = false;
    transcript.ending = {runs[0].status, runs[0].signal};
    transcript.markAddresses();
    return transcript;
}
