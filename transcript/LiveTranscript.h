// A transcript written as its session goes, in bounded memory: what
// happened is handed in as it comes, the lines it ended can be taken at
// once, and the lines that end the transcript asked for at any time.  The
// page saves its sessions through it.
#pragma once

#include <string>

#include "Transcript.h"
#include "TranscriptWriter.h"

class LiveTranscript {
public:
    explicit LiveTranscript(std::string command);

    void addOutput(const std::string& bytes);
    void addError(const std::string& bytes);
    // An answer with its line end.
    void addTyped(const std::string& bytes);
    // Ctrl-D: after the text typed so far, or at the start of a line.
    void addEndOfInput(const std::string& typed);
    // Ctrl-C, with the text typed before it, which it drops.
    void addInterrupt(const std::string& dropped);

    // The command line, and [piped] where the session is replayed piped only.
    std::string header() const;
    // The lines ended since the last take.
    std::string take();
    // The lines that would follow those take gives, were the session to
    // end now as `ending` says: what is still open, and the status.
    std::string ending(const Ending& ending) const;

private:
    void flush();

    std::string command;
    Transcript pending;  // steps that more of the session can still join
    TranscriptWriter writer;
    bool inputEnded = false;
};
