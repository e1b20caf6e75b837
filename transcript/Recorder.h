// A session recorded at a pseudo-terminal: each answer typed once the
// program waits for input, Ctrl-D once the answers are used up and it
// still waits, and all it wrote on its two streams.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "PipeChild.h"
#include "Transcript.h"

class Recorder {
public:
    // A program that neither waits nor ends in time, or floods the screen.
    class Stalled : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    Recorder(std::string program, std::chrono::milliseconds wait, std::size_t outputCap);

    // `answers` holds one answer a line; a last line with no line end is
    // typed with no Enter, and input ends right after it.  Answers no
    // terminal types as they stand are recorded piped (recordPiped).
    Transcript record(const std::string& answers, const std::string& command) const;

    // The same answers piped all at once, for a session no terminal can
    // type: each answer stands first, then what the program wrote.
    Transcript recordPiped(const std::string& answers, const std::string& command) const;

private:
    // What the program wrote between two answers, and what came after.
    struct Stretch {
        std::string output;  // as written: the terminal's CR of each line end taken out
        std::string errors;
        enum class Then { typed, typedAndEnded, ended, more } then = Then::more;
        std::string typed;
    };
    struct Recording {
        std::vector<Stretch> stretches;
        Ending ending;
    };

    Recording run(const std::vector<std::string>& answers, bool errorsApart) const;
    Transcript ownLineEnds(Transcript transcript) const;
    static void addInterleaved(Transcript& transcript, const Outcome& apart, const std::string& merged);
    static std::size_t errorsAt(const Stretch& stretch, const std::string& merged, bool lineStart);

    std::string program;
    std::chrono::milliseconds wait;
    std::size_t outputCap;
};
