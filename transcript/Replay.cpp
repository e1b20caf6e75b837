#include "Replay.h"

#include <algorithm>
#include <utility>

#include "Child.h"
#include "Terminal.h"
#include "visible.h"

namespace {

constexpr std::size_t shownBefore = 30;
constexpr std::size_t shownAfter = 50;
constexpr int contextLines = 3;
// A transcript line shown as context is cut to this many bytes around
// the place, so that a long line cannot make a long report.
constexpr std::size_t widestContext = 200;

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Every address 0x... as "0x?", with the place of its first byte kept.
std::string masked(const std::string& bytes, std::vector<Place>* places)
{
    std::string kept;
    std::vector<Place> keptPlaces;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes.compare(i, 2, "0x") == 0 && i + 2 < bytes.size() && isHex(bytes[i + 2])) {
            if (places != nullptr)
                keptPlaces.insert(keptPlaces.end(), 3, (*places)[i]);
            kept += "0x?";
            i += 2;
            while (i + 1 < bytes.size() && isHex(bytes[i + 1]))
                ++i;
            continue;
        }
        kept += bytes[i];
        if (places != nullptr)
            keptPlaces.push_back((*places)[i]);
    }
    if (places != nullptr)
        *places = std::move(keptPlaces);
    return kept;
}

}  // namespace

Replay::Replay(const Transcript& transcript, std::string name, std::string program, Limits limits)
    : transcript(transcript), name(std::move(name)), program(std::move(program)), limits(limits)
{
}

void Replay::Expected::add(const Step& step, bool onScreen)
{
    for (std::size_t i = 0; i < step.text.size(); ++i) {
        Place place = i < step.places.size() ? step.places[i] : step.place;
        // The terminal shows each line end as CR LF, echo included.
        if (onScreen && step.text[i] == '\n') {
            bytes += '\r';
            places.push_back(place);
        }
        bytes += step.text[i];
        places.push_back(place);
    }
}

std::string Replay::seconds() const
{
    auto tenths = limits.wait.count() / 100;
    return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "") + " s";
}

std::string Replay::report(Place where, const std::string& what, const std::string& detail) const
{
    std::string text = name + ":" + std::to_string(where.line) + ":" + std::to_string(where.column) + ": " + what + "\n";
    text += detail;
    auto column = static_cast<std::size_t>(std::max(0, where.column - 1));
    // The window of each line: the same for all, so the caret stays under
    // its place.
    std::size_t from = column > widestContext / 2 ? column - widestContext / 2 : 0;
    for (int line = std::max(1, where.line - contextLines); line <= where.line && line <= transcript.lineCount();
         ++line) {
        std::string number = std::to_string(line);
        std::string shown = transcript.line(line);
        shown = (from > 0 ? "..." : "") + (from < shown.size() ? shown.substr(from, widestContext) : "") +
                (shown.size() > from + widestContext ? "..." : "");
        text += std::string(number.size() < 5 ? 5 - number.size() : 0, ' ') + number + " | " + shown + "\n";
    }
    if (where.line >= 1 && where.line <= transcript.lineCount())
        text += "      | " + std::string(column - from + (from > 0 ? 3 : 0), ' ') + "^\n";
    return text;
}

std::string Replay::compare(const char* mode, const char* stream, const Expected& expected, const std::string& got,
                            Place end) const
{
    std::vector<Place> places = expected.places;
    std::string want = addressesVary ? masked(expected.bytes, &places) : expected.bytes;
    std::string came = addressesVary ? masked(got, nullptr) : got;
    if (want == came)
        return "";
    auto parted = std::mismatch(want.begin(), want.end(), came.begin(), came.end());
    auto at = static_cast<std::size_t>(parted.first - want.begin());
    std::string how = at >= want.size() ? "more came than the transcript has"
                      : at >= came.size() ? "less came than the transcript has"
                                          : "differs";
    std::size_t from = at > shownBefore ? at - shownBefore : 0;
    std::string detail = "  expected: " + visible(want, from, at + shownAfter) + "\n" +
                         "  got:      " + visible(came, from, at + shownAfter) + "\n";
    Place where = at < places.size() ? places[at] : end;
    // A changed answer shows only in what follows it: the answer is named.
    const Step* answer = nullptr;
    for (const Step& step : transcript.steps)
        if (step.kind == Step::Kind::typed && step.place.line < where.line)
            answer = &step;
    if (answer != nullptr)
        detail += "  after the answer on line " + std::to_string(answer->place.line) + ": " +
                  visible(answer->text, 0, shownAfter) + "\n";
    return report(where, std::string(mode) + ", " + stream + ": " + how, detail);
}

std::string Replay::endingReport(const char* mode, int status, int signal) const
{
    Ending got{signal != 0 ? 128 + signal : status, signal};
    if (got == transcript.ending)
        return "";
    return report(transcript.endingPlace, std::string(mode) + ", exit status: expected " +
                                              Transcript::describe(transcript.ending) + ", got " +
                                              Transcript::describe(got));
}

std::string Replay::piped() const
{
    Child::Setup setup;
    setup.outputCap = limits.outputCap;
    Child child(program, setup);
    child.send(transcript.input());
    Outcome got = child.finish(limits.wait);
    stopped = got.flooded || got.timedOut;
    if (got.flooded)
        return report(transcript.endingPlace, "piped: the program wrote more than " +
                                                  std::to_string(limits.outputCap) +
                                                  " bytes and was stopped; it writes without end");
    if (got.timedOut)
        return report(transcript.endingPlace, "piped: the program did not end within " + seconds() +
                                                  " of its input closing; it never ends");
    Expected out;
    Expected err;
    for (const Step& step : transcript.steps) {
        if (step.kind == Step::Kind::output && !step.terminalOnly)
            out.add(step, false);
        else if (step.kind == Step::Kind::error)
            err.add(step, false);
    }
    std::string outDifference = compare("piped", "standard output", out, got.out, transcript.endingPlace);
    std::string errDifference = compare("piped", "standard error", err, got.err, transcript.endingPlace);
    // The first difference in the transcript's order is reported.
    auto lineOf = [](const std::string& report, const std::string& name) {
        return std::stoi(report.substr(name.size() + 1));
    };
    if (!outDifference.empty() && (errDifference.empty() || lineOf(outDifference, name) <= lineOf(errDifference, name)))
        return outDifference;
    if (!errDifference.empty())
        return errDifference;
    return endingReport("piped", got.status, got.signal);
}

std::string Replay::stall(Terminal::State state, Place where) const
{
    stopped = state == Terminal::State::flooded || state == Terminal::State::timedOut;
    if (state == Terminal::State::flooded)
        return report(where, "at a terminal: the program wrote more than " + std::to_string(limits.outputCap) +
                                 " bytes and was stopped; it writes without end");
    if (state == Terminal::State::timedOut)
        return report(where, "at a terminal: the program neither waited for input nor ended within " + seconds());
    return "";
}

std::string Replay::awaitPrompt(Terminal& terminal, const Expected& screen, const Step& answer) const
{
    Terminal::State state = terminal.waitForInput(limits.wait);
    std::string difference = compare("at a terminal", "the screen", screen, terminal.screen(), answer.place);
    if (!difference.empty()) {
        if (state == Terminal::State::waiting && terminal.screen().size() < screen.bytes.size())
            return difference + "(the program waits for input before this is on the screen)\n";
        return difference + stall(state, answer.place);
    }
    if (state == Terminal::State::ended)
        return report(answer.place, "at a terminal: the program ended, " +
                                        Transcript::describe({terminal.status(), terminal.signal()}) +
                                        ", where the transcript types an answer");
    return stall(state, answer.place);
}

std::string Replay::awaitEnd(Terminal& terminal, const Expected& screen, bool inputEnded, bool handedOver) const
{
    Terminal::State state = terminal.waitForInput(limits.wait);
    if (state == Terminal::State::waiting && handedOver) {
        terminal.type("\x04");
        state = terminal.waitForInput(limits.wait);
    }
    std::string difference = compare("at a terminal", "the screen", screen, terminal.screen(), transcript.endingPlace);
    if (!difference.empty())
        return difference + stall(state, transcript.endingPlace);
    if (state == Terminal::State::waiting)
        return report(transcript.endingPlace,
                      inputEnded ? "at a terminal: the program reads on after the end of input, and waits "
                                   "for another Ctrl-D"
                                 : "at a terminal: the program waits for more input after the last answer");
    if (state != Terminal::State::ended)
        return stall(state, transcript.endingPlace);
    return endingReport("at a terminal", terminal.status(), terminal.signal());
}

std::string Replay::atTerminal() const
{
    Terminal::Setup setup;
    setup.outputCap = limits.outputCap;
    Terminal terminal(program, setup);
    if (!terminal.started())
        return report(transcript.endingPlace, "at a terminal: cannot run " + program);
    stopped = false;
    Expected screen;
    bool inputEnded = false;
    bool typing = false;      // an answer is typed with no Enter yet
    bool handedOver = false;  // a ^D handed such an answer over, and the end is still to come
    for (const Step& step : transcript.steps) {
        if (step.kind == Step::Kind::endOfInput && typing) {
            terminal.type("\x04");  // hands over what was typed; the next ^D is the end
            inputEnded = handedOver = true;
            typing = false;
            continue;
        }
        if (step.kind == Step::Kind::typed || step.kind == Step::Kind::endOfInput) {
            std::string difference = awaitPrompt(terminal, screen, step);
            if (!difference.empty())
                return difference;
            terminal.type(step.kind == Step::Kind::typed ? step.text : "\x04");
            inputEnded = step.kind == Step::Kind::endOfInput;
            typing = step.kind == Step::Kind::typed && step.text.back() != '\n';
        }
        screen.add(step, true);
    }
    return awaitEnd(terminal, screen, inputEnded, handedOver);
}
