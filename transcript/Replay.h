// A transcript's answers replayed into a program, piped all at once or
// answer by answer at a pseudo-terminal, and the first place where what
// the program does parts from the transcript.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PtyChild.h"
#include "Transcript.h"

class Replay {
public:
    using State = Child::State;

    struct Limits {
        std::chrono::milliseconds wait{5000};          // for each prompt, and for the end
        std::size_t outputCap = std::size_t{4} << 20;  // bytes of output collected at most
    };

    // Where the program parts from the transcript, and how.
    struct Difference {
        Difference(Place where, std::string what, std::string detail = "")
            : where(where), what(std::move(what)), detail(std::move(detail))
        {
        }
        Place where;
        std::string what;       // "piped, standard output: differs"
        std::string detail;     // lines shown before the transcript's, or none
        std::string note;       // a line shown after them, or none
        bool inEnding = false;  // in how the program ended: its exit status
    };
    // None when the program agrees with the transcript; otherwise the
    // first difference, and what the program did instead where it was
    // stopped.
    using Differences = std::vector<Difference>;

    // `name` is how reports call the transcript.
    Replay(const Transcript& transcript, std::string name, std::string program, Limits limits);

    // Each throws CannotRun when the program cannot be started.
    Differences piped() const;
    Differences atTerminal() const;

    // The differences as the tool reports them: for each, where, what was
    // expected and what came, and the transcript's lines up to its place.
    std::string report(const Differences& differences) const;

    // Whether the last replay stopped the program: it neither waited nor
    // ended in time, or it wrote without end.
    bool stalled() const { return stopped; }

    // Every address (0x and hex digits) matches any address, as one the
    // transcript marks \{ \} does: for programs that show where their
    // data lies, which differs from machine to machine.
    void anyAddress() { addressesVary = true; }

private:
    // Expected bytes, and whether each is part of an address: of one
    // stream piped, or of the screen.  The place of a byte in the
    // transcript is found again from the entries, at no cost a byte.
    struct Expected {
        enum class Of { output, error, screen };
        Of of;
        std::string bytes;
        std::vector<bool> address;
        // How far bytes and what came were last seen to agree.
        std::size_t agreed = 0;
        std::size_t gotAgreed = 0;
        // Room for all the transcript's bytes that belong here.
        void reserve(const Transcript& transcript);
        // Adds the entry's bytes where they belong here.
        void add(const Transcript& transcript, const Entry& entry);
        // Where byte `at` stands in the transcript; `end` past the last.
        Place placeOf(const Transcript& transcript, std::size_t at, Place end) const;

    private:
        bool takes(const Entry& entry) const;
        // How many bytes the entry adds here.
        std::size_t sizeOf(const Transcript& transcript, const Entry& entry) const;
    };

    // `seen`: more of what the program did, for the difference's detail.
    std::optional<Difference> compare(const char* mode, const char* stream, Expected& expected, const std::string& got,
                                      Place end, const std::string& seen = "") const;
    std::string report(const Difference& difference) const;
    std::optional<Difference> endingDifference(const char* mode, int status, int signal) const;
    // At a terminal: what a program that did not wait or end did instead;
    // the screen up to an answer, once the program waits for it; the end.
    std::optional<Difference> stall(State state, Place where) const;
    Differences checkPrompt(PtyChild& terminal, Expected& screen, const Entry& answer) const;
    Differences checkEnd(PtyChild& terminal, Expected& screen, bool inputEnded, bool handedOver) const;
    Differences checkStop(PtyChild& terminal, Expected& screen, bool typing) const;
    Difference endedEarly(const char* mode, Place where, int status, int signal) const;
    Place interruptPlace() const;

    const Transcript& transcript;
    std::string name;
    std::string program;
    Limits limits;
    bool addressesVary = false;
    mutable bool stopped = false;
};
