#include "LiveTranscript.h"

#include <utility>
#include <vector>

namespace {

// An address begins 0x: an entry with none has nothing to mark, and most
// output is spared the scan.
void markAddresses(Transcript& transcript, const Entry& entry)
{
    if (transcript.text(entry).find("0x") != std::string_view::npos)
        transcript.markAddresses(entry);
}

}  // namespace

LiveTranscript::LiveTranscript(std::string command) : command(std::move(command)) {}

void LiveTranscript::addOutput(const std::string& bytes)
{
    // Written after text handed over, which will stand after it.
    piped = piped || !handedOver.empty();
    pending.addOutput(bytes);
    added();
}

void LiveTranscript::addError(const std::string& bytes)
{
    piped = piped || !handedOver.empty();
    pending.addError(bytes);
    added();
}

void LiveTranscript::addTyped(const std::string& bytes, bool ahead)
{
    piped = piped || !handedOver.empty();
    answer(handedOver + bytes, ahead);
    handedOver.clear();
    added();
}

void LiveTranscript::addEndOfInput(const std::string& typed, bool ahead)
{
    if (!typed.empty()) {
        piped = piped || ahead;
        handedOver += typed;
        return;
    }
    // Input ends at its first ^D: a Ctrl-D the program waits for after
    // that goes without saying.
    if (inputEnded)
        return;
    inputEnded = true;
    if (!handedOver.empty())
        answer(handedOver, false);
    handedOver.clear();
    piped = piped || ahead;
    pending.addEndOfInput();
    added();
}

void LiveTranscript::addInterrupt(const std::string& dropped)
{
    inputEnded = true;
    pending.addTyped(handedOver + dropped);
    handedOver.clear();
    pending.addInterrupt();
    added();
}

void LiveTranscript::answer(const std::string& bytes, bool ahead)
{
    piped = piped || ahead || !TranscriptWriter::typable(bytes);
    pending.addTyped(bytes);
}

std::string LiveTranscript::header() const
{
    return TranscriptWriter::header(command, piped || !TranscriptWriter::typable(handedOver)) +
           TranscriptWriter::exerciseLines(exercise);
}

std::string LiveTranscript::take()
{
    flush();
    return writer.take();
}

std::string LiveTranscript::ending(const Ending& ending)
{
    flush();
    TranscriptWriter rest = writer;
    rest.take();
    // Text handed over that nothing followed: the program waits for more
    // of it, or else input ended right after it.
    Transcript held;
    if (!handedOver.empty()) {
        held.addTyped(handedOver);
        if (!ending.waiting)
            held.addEndOfInput();
    }
    auto addAll = [&rest](Transcript& part) {
        for (const Entry& entry : part.entries) {
            markAddresses(part, entry);
            rest.add(part, entry);
        }
    };
    addAll(pending);
    addAll(held);
    return rest.take() + rest.ending(ending, predictions);
}

// Entries are written a batch at a time, as writing one costs about as
// much as writing many; a batch is bounded, so that a session that goes
// on and is never taken does not hold its entries.
void LiveTranscript::added()
{
    if (pending.entries.size() >= batchEntries)
        flush();
}

// Every entry but the last is whole; of the last, output or an error, the
// lines it has ended are: an address never spans a line end.  The last
// entry stays, as what comes next depends on it (the terminal's line end
// after ^D).
void LiveTranscript::flush()
{
    const std::deque<Entry>& entries = pending.entries;
    if (entries.empty())
        return;
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        markAddresses(pending, entries[i]);
        writer.add(pending, entries[i]);
    }
    const Entry& last = entries.back();
    bool grows = (last.kind == Entry::Kind::output || last.kind == Entry::Kind::error) && !last.terminalOnly;
    std::size_t lineEnd = pending.text(last).rfind('\n');
    std::size_t written = 0;
    if (grows && lineEnd != std::string_view::npos) {
        Entry ended = last.prefix(lineEnd + 1);
        markAddresses(pending, ended);
        writer.add(pending, ended);
        written = lineEnd + 1;
    }
    pending.keepLast(written);
}
