// A transcript's answers replayed into a program, piped all at once or
// answer by answer at a pseudo-terminal, and the first place where what
// the program does parts from the transcript.
#pragma once

#include <chrono>
#include <string>

#include "PtyChild.h"
#include "Transcript.h"

class Replay {
public:
    struct Limits {
        std::chrono::milliseconds wait{5000};  // for each prompt, and for the end
        std::size_t outputCap = 4 << 20;       // bytes of output collected at most
    };

    // `name` is how reports call the transcript.
    Replay(const Transcript& transcript, std::string name, std::string program, Limits limits);

    // Each is empty when the program agrees with the transcript; otherwise
    // it reports the first difference: where, what was expected, what came.
    // Each throws CannotRun when the program cannot be started.
    std::string piped() const;
    std::string atTerminal() const;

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
    // transcript is found again from the steps, at no cost a byte.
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
        // Adds the step's bytes where they belong here.
        void add(const Step& step);
        // Where byte `at` stands in the transcript; `end` past the last.
        Place placeOf(const Transcript& transcript, std::size_t at, Place end) const;

    private:
        bool takes(const Step& step) const;
        // How many bytes the step adds here.
        std::size_t sizeOf(const Step& step) const;
    };

    // `seen`: more of what the program did, for the report's detail.
    std::string compare(const char* mode, const char* stream, Expected& expected, const std::string& got, Place end,
                        const std::string& seen = "") const;
    std::string report(Place where, const std::string& what, const std::string& detail = "") const;
    std::string endingReport(const char* mode, int status, int signal) const;
    // At a terminal: what a program that did not wait or end did instead;
    // the screen up to an answer, once the program waits for it; the end.
    std::string stall(PtyChild::State state, Place where) const;
    std::string awaitPrompt(PtyChild& terminal, Expected& screen, const Step& answer) const;
    std::string awaitEnd(PtyChild& terminal, Expected& screen, bool inputEnded, bool handedOver) const;
    std::string awaitStop(PtyChild& terminal, Expected& screen) const;
    std::string endedEarly(const char* mode, Place where, int status, int signal) const;
    Place interruptPlace() const;
    std::string seconds() const;

    const Transcript& transcript;
    std::string name;
    std::string program;
    Limits limits;
    bool addressesVary = false;
    mutable bool stopped = false;
};
