#include "Replay.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "PipeChild.h"
#include "PtyChild.h"
#include "stopReason.h"
#include "visible.h"

namespace {

constexpr std::size_t shownBefore = 30;
constexpr std::size_t shownAfter = 50;
constexpr long contextLines = 3;
// A transcript line shown as context is cut to this many bytes around
// the place, so that a long line cannot make a long report.
constexpr std::size_t widestContext = 200;

// Where want and got part: both walked on from i and j, where they were
// last seen to agree, a marked address in want matching any address in
// got.
std::pair<std::size_t, std::size_t> parted(const std::string& want, const std::vector<bool>& address,
                                           const std::string& got, std::size_t i, std::size_t j)
{
    while (i < want.size() && j < got.size()) {
        if (address[i]) {
            std::size_t length = Transcript::addressAt(got, j);
            if (length == 0)
                break;
            while (i < want.size() && address[i])
                ++i;
            j += length;
            continue;
        }
        if (want[i] != got[j])
            break;
        ++i;
        ++j;
    }
    return {i, j};
}

// As visible shows them; on the screen each line end is CR LF, shown as
// the \n it stands for.
std::string shownAround(const std::string& bytes, std::size_t from, std::size_t to, bool screen)
{
    if (!screen)
        return visible(bytes, from, to);
    std::string window = bytes.substr(from, to - from);
    std::string lines;
    for (std::size_t i = 0; i < window.size(); ++i)
        if (!(window[i] == '\r' && i + 1 < window.size() && window[i + 1] == '\n'))
            lines += window[i];
    return (from > 0 ? "..." : "") + visible(lines, 0, lines.size()) + (to < bytes.size() ? "..." : "");
}

// The differences found, in order.
Replay::Differences found(std::initializer_list<std::optional<Replay::Difference>> differences)
{
    Replay::Differences all;
    for (const std::optional<Replay::Difference>& difference : differences)
        if (difference)
            all.push_back(*difference);
    return all;
}

}  // namespace

// The transcript is held by reference and must outlive the Replay; name and program are moved into
// it.
Replay::Replay(const Transcript& transcript, std::string name, std::string program, Limits limits)
    : transcript(transcript), name(std::move(name)), program(std::move(program)), limits(limits)
{
}

bool Replay::Expected::takes(const Entry& entry) const
{
    switch (of) {
    case Of::output:
        return entry.kind == Entry::Kind::output && !entry.terminalOnly;
    case Of::error:
        return entry.kind == Entry::Kind::error;
    case Of::screen:
        break;
    }
    return true;
}

std::size_t Replay::Expected::sizeOf(const Transcript& transcript, const Entry& entry) const
{
    if (!takes(entry))
        return 0;
    if (of != Of::screen)
        return transcript.text(entry).size();
    if (entry.kind == Entry::Kind::interrupt)
        return 2;
    std::string_view text = transcript.text(entry);
    return text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

void Replay::Expected::reserve(const Transcript& transcript)
{
    std::size_t size = 0;
    for (const Entry& entry : transcript.entries)
        size += sizeOf(transcript, entry);
    bytes.reserve(size);
    address.reserve(size);
}

void Replay::Expected::add(const Transcript& transcript, const Entry& entry)
{
    if (!takes(entry))
        return;
    // The terminal echoes Ctrl-C as ^C.
    if (of == Of::screen && entry.kind == Entry::Kind::interrupt) {
        bytes += "^C";
        address.insert(address.end(), 2, false);
        return;
    }
    std::string_view text = transcript.text(entry);
    const std::vector<bool>& marks = transcript.addresses(entry);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The terminal shows each line end as CR LF, echo included.
        if (of == Of::screen && text[i] == '\n') {
            bytes += '\r';
            address.push_back(false);
        }
        bytes += text[i];
        address.push_back(i < marks.size() && marks[i]);
    }
}

Place Replay::Expected::placeOf(const Transcript& transcript, std::size_t at, Place end) const
{
    if (at >= bytes.size())
        return end;
    for (const Entry& entry : transcript.entries) {
        std::size_t size = sizeOf(transcript, entry);
        if (at >= size) {
            at -= size;
            continue;
        }
        if (of != Of::screen)
            return transcript.placeOf(entry, at);
        if (entry.kind == Entry::Kind::interrupt)
            return entry.place;
        // A CR the screen adds stands where its line end does.
        std::size_t byte = 0;
        for (std::size_t shown = 0;; ++byte) {
            shown += transcript.text(entry)[byte] == '\n' ? 2 : 1;
            if (shown > at)
                return transcript.placeOf(entry, byte);
        }
    }
    return end;
}

std::string Replay::report(const Difference& difference) const
{
    const Place& where = difference.where;
    std::string text =
        name + ":" + std::to_string(where.line) + ":" + std::to_string(where.column) + ": " + difference.what + "\n";
    text += difference.detail;
    std::size_t column = where.column > 0 ? where.column - 1 : 0;
    // The window of each line: the same for all, so the caret stays under
    // its place.
    std::size_t from = column > widestContext / 2 ? column - widestContext / 2 : 0;
    for (long line = std::max(1L, static_cast<long>(where.line) - contextLines);
         line <= static_cast<long>(where.line) && line <= transcript.lineCount(); ++line) {
        std::string number = std::to_string(line);
        std::string shown = transcript.line(line);
        shown = (from > 0 ? "..." : "") + (from < shown.size() ? shown.substr(from, widestContext) : "") +
                (shown.size() > from + widestContext ? "..." : "");
        text.append(number.size() < 5 ? 5 - number.size() : 0, ' ').append(number);
        text.append(" | ").append(shown).append("\n");
    }
    if (where.line >= 1 && where.line <= transcript.lineCount())
        text += "      | " + std::string(column - from + (from > 0 ? 3 : 0), ' ') + "^\n";
    return text + difference.note;
}

std::string Replay::report(const Differences& differences) const
{
    std::string text;
    for (const Difference& difference : differences)
        text += report(difference);
    return text;
}

std::optional<Replay::Difference> Replay::compare(const char* mode, const char* stream, Expected& expected,
                                                  const std::string& got, Place end, const std::string& seen) const
{
    const std::string& want = expected.bytes;
    std::vector<bool>& address = expected.address;
    // Only what came since the last agreement is walked: a screen
    // compared after each of many answers costs its length once.
    for (std::size_t i = expected.agreed; addressesVary && i < want.size(); ++i) {
        std::size_t length = Transcript::addressAt(want, i);
        std::fill(address.begin() + static_cast<std::ptrdiff_t>(i),
                  address.begin() + static_cast<std::ptrdiff_t>(i + length), true);
        i += length > 0 ? length - 1 : 0;
    }
    auto [at, gotAt] = parted(want, address, got, expected.agreed, std::min(expected.gotAgreed, got.size()));
    if (at == want.size() && gotAt == got.size()) {
        expected.agreed = at;
        expected.gotAgreed = gotAt;
        return std::nullopt;
    }
    std::string how = at >= want.size()     ? "more came than the transcript has"
                      : gotAt >= got.size() ? "less came than the transcript has"
                                            : "differs";
    std::size_t from = at > shownBefore ? at - shownBefore : 0;
    std::size_t gotFrom = gotAt > shownBefore ? gotAt - shownBefore : 0;
    bool screen = expected.of == Expected::Of::screen;
    std::string detail =
        "  expected: " + shownAround(want, from, std::min(want.size(), at + shownAfter), screen) + "\n" +
        "  got:      " + shownAround(got, gotFrom, std::min(got.size(), gotAt + shownAfter), screen) + "\n";
    Place where = expected.placeOf(transcript, at, end);
    // A changed answer shows only in what follows it: the answer is named.
    const Entry* answer = nullptr;
    for (const Entry& entry : transcript.entries)
        if (entry.kind == Entry::Kind::typed && entry.place.line < where.line)
            answer = &entry;
    if (answer != nullptr)
        detail += "  after the answer on line " + std::to_string(answer->place.line) + ": " +
                  visible(transcript.text(*answer), 0, shownAfter) + "\n";
    detail += seen;
    return Difference{where, std::string(mode) + ", " + stream + ": " + how, detail};
}

std::optional<Replay::Difference> Replay::endingDifference(const char* mode, int status, int signal) const
{
    Ending got{signal != 0 ? 128 + signal : status, signal};
    if (got == transcript.ending)
        return std::nullopt;
    Difference difference(transcript.endingPlace, std::string(mode) + ", exit status: expected " +
                                                      Transcript::describe(transcript.ending) + ", got " +
                                                      Transcript::describe(got));
    difference.inEnding = true;
    return difference;
}

Replay::Differences Replay::piped() const
{
    Expected out{Expected::Of::output, {}, {}};
    Expected err{Expected::Of::error, {}, {}};
    out.reserve(transcript);
    err.reserve(transcript);
    PipeChild::Setup setup;
    setup.outputCap = limits.outputCap;
    // Room for the output the transcript has, made once, not grown to.
    setup.outputExpected = out.bytes.capacity();
    PipeChild child(program, setup);
    child.send(transcript.input());
    // Saved while it waited, or interrupted at a wait: the program has to
    // wait there with its input open.
    bool stops = transcript.ending.waiting || transcript.interrupted();
    bool waited = stops && child.waitForInput(limits.wait) == State::waiting;
    if (waited && !transcript.ending.waiting)
        child.interrupt();
    Outcome got;
    if (!stops)
        got = child.finish(limits.wait);
    else if (waited && transcript.ending.waiting)
        got = child.end();
    else {
        child.awaitEnd(limits.wait);
        got = child.outcome();
    }
    stopped = got.flooded || got.timedOut;
    if (got.flooded)
        return {{transcript.endingPlace, "piped: " + stopReason::flooded(limits.outputCap)}};
    if (got.timedOut)
        return {{transcript.endingPlace,
                 "piped: " + stopReason::unended(limits.wait, "of its input closing; it never ends")}};
    for (const Entry& entry : transcript.entries) {
        out.add(transcript, entry);
        err.add(transcript, entry);
    }
    // How the program ended, and what else it wrote, go with a difference
    // in a stream: a crash often explains output that stops short.
    Ending ended{got.signal != 0 ? 128 + got.signal : got.status, got.signal};
    std::string ending = "  ended:    " + Transcript::describe(ended) +
                         (ended == transcript.ending || transcript.ending.waiting || stops
                              ? "\n"
                              : " (the transcript has " + Transcript::describe(transcript.ending) + ")\n");
    std::string errors =
        got.err.empty() ? ""
                        : "  standard error: " + visible(got.err, 0, std::min(got.err.size(), shownAfter * 4)) + "\n";
    std::optional<Difference> outDifference =
        compare("piped", "standard output", out, got.out, transcript.endingPlace, ending + errors);
    std::optional<Difference> errDifference =
        compare("piped", "standard error", err, got.err, transcript.endingPlace, ending);
    // The first difference in the transcript's order is reported.
    if (outDifference && (!errDifference || outDifference->where.line <= errDifference->where.line))
        return {*outDifference};
    if (errDifference)
        return {*errDifference};
    if (stops && !waited)
        return {endedEarly("piped", interruptPlace(), got.status, got.signal)};
    if (transcript.ending.waiting)
        return {};
    return found({endingDifference("piped", got.status, got.signal)});
}

// Where the program was to wait: for ^C, or for the answer it waited for
// when the session was saved.
Place Replay::interruptPlace() const
{
    for (const Entry& entry : transcript.entries)
        if (entry.kind == Entry::Kind::interrupt)
            return entry.place;
    return transcript.endingPlace;
}

Replay::Difference Replay::endedEarly(const char* mode, Place where, int status, int signal) const
{
    return {where, std::string(mode) + ": the program ended, " + Transcript::describe({status, signal, false}) +
                       (transcript.ending.waiting ? ", where the transcript has it waiting"
                                                  : ", where the transcript presses Ctrl-C")};
}

std::optional<Replay::Difference> Replay::stall(State state, Place where) const
{
    stopped = state == State::flooded || state == State::timedOut;
    if (state == State::flooded)
        return Difference{where, "at a terminal: " + stopReason::flooded(limits.outputCap)};
    if (state == State::timedOut)
        return Difference{where, "at a terminal: " + stopReason::stuck(limits.wait)};
    return std::nullopt;
}

Replay::Differences Replay::checkPrompt(PtyChild& terminal, Expected& screen, const Entry& answer) const
{
    State state = terminal.waitForInput(limits.wait);
    std::optional<Difference> difference =
        compare("at a terminal", "the screen", screen, terminal.screen(), answer.place);
    if (difference) {
        if (state == State::waiting && terminal.screen().size() < screen.bytes.size()) {
            difference->note = "(the program waits for input before this is on the screen)\n";
            return {*difference};
        }
        return found({difference, stall(state, answer.place)});
    }
    if (state == State::ended)
        return {{answer.place, "at a terminal: the program ended, " +
                                   Transcript::describe({terminal.status(), terminal.signal()}) +
                                   ", where the transcript types an answer"}};
    return found({stall(state, answer.place)});
}

Replay::Differences Replay::checkEnd(PtyChild& terminal, Expected& screen, bool inputEnded, bool handedOver) const
{
    State state = terminal.waitForInput(limits.wait);
    if (state == State::waiting && handedOver) {
        terminal.send("\x04");
        state = terminal.waitForInput(limits.wait);
    }
    std::optional<Difference> difference =
        compare("at a terminal", "the screen", screen, terminal.screen(), transcript.endingPlace);
    if (difference)
        return found({difference, stall(state, transcript.endingPlace)});
    if (state == State::waiting)
        return {{transcript.endingPlace,
                 inputEnded ? "at a terminal: the program reads on after the end of input, and waits "
                              "for another Ctrl-D"
                            : "at a terminal: the program waits for more input after the last answer"}};
    if (state != State::ended)
        return found({stall(state, transcript.endingPlace)});
    return found({endingDifference("at a terminal", terminal.status(), terminal.signal())});
}

Replay::Differences Replay::atTerminal() const
{
    PtyChild::Setup setup;
    setup.outputCap = limits.outputCap;
    PtyChild terminal(program, setup);
    if (!terminal.started())
        return {{transcript.endingPlace, "at a terminal: cannot run " + program}};
    stopped = false;
    Expected screen{Expected::Of::screen, {}, {}};
    screen.reserve(transcript);
    bool inputEnded = false;
    bool typing = false;      // an answer is typed with no Enter yet
    bool handedOver = false;  // a ^D handed such an answer over, and the end is still to come
    for (const Entry& entry : transcript.entries) {
        if (entry.kind == Entry::Kind::interrupt) {
            // Typed text with no Enter is still in the terminal, and the
            // program waits for it to end.  The interrupt throws away what
            // is on its way to the screen: the echo is let in first, as a
            // person's typing would be.
            Differences differences = typing ? Differences{} : checkPrompt(terminal, screen, entry);
            if (!differences.empty())
                return differences;
            terminal.waitForScreen(screen.bytes.size(), limits.wait);
            terminal.send("\x03");
            inputEnded = true;
            typing = false;
            screen.add(transcript, entry);
            continue;
        }
        if (entry.kind == Entry::Kind::endOfInput && typing) {
            terminal.send("\x04");  // hands over what was typed; the next ^D is the end
            inputEnded = handedOver = true;
            typing = false;
            continue;
        }
        if (entry.kind == Entry::Kind::typed || entry.kind == Entry::Kind::endOfInput) {
            Differences differences = checkPrompt(terminal, screen, entry);
            if (!differences.empty())
                return differences;
            terminal.send(entry.kind == Entry::Kind::typed ? transcript.text(entry) : "\x04");
            inputEnded = entry.kind == Entry::Kind::endOfInput;
            typing = entry.kind == Entry::Kind::typed && transcript.text(entry).back() != '\n';
        }
        screen.add(transcript, entry);
    }
    if (transcript.ending.waiting || transcript.interrupted())
        return checkStop(terminal, screen, typing);
    return checkEnd(terminal, screen, inputEnded, handedOver);
}

// Saved while the program waited, it must wait there, and is ended then;
// after Ctrl-C it is to end, though the interrupt that woke it may leave
// it looking as if it waited.
Replay::Differences Replay::checkStop(PtyChild& terminal, Expected& screen, bool typing) const
{
    // An answer with no Enter that the session was saved on was handed
    // over by Ctrl-D in mid-line.
    if (typing)
        terminal.send("\x04");
    bool waiting = transcript.ending.waiting;
    State state = waiting ? terminal.waitForInput(limits.wait) : terminal.awaitEnd(limits.wait);
    std::optional<Difference> difference =
        compare("at a terminal", "the screen", screen, terminal.screen(), transcript.endingPlace);
    if (difference)
        return found({difference, stall(state, transcript.endingPlace)});
    if (waiting && state == State::ended)
        return {endedEarly("at a terminal", transcript.endingPlace, terminal.status(), terminal.signal())};
    if (!waiting && state == State::timedOut)
        return {{transcript.endingPlace, "at a terminal: " + stopReason::unended(limits.wait, "of Ctrl-C")}};
    if (waiting || state != State::ended)
        return found({stall(state, transcript.endingPlace)});
    return found({endingDifference("at a terminal", terminal.status(), terminal.signal())});
}
