// The pictures a program's pictured build shows over a session's answers,
// typed one at a time, each once the build waits for it, as the page
// types them: the picture at each wait, the steps each answer made, the
// picture at its end.  Each is the JSON text the build wrote on standard
// error; "" where none was shown.
#pragma once

#include <string>
#include <vector>

#include "PipeChild.h"
#include "Replay.h"
#include "Transcript.h"

class ResultsPictures {
public:
    // Throws CannotRun when the build cannot be started.
    ResultsPictures(const Transcript& transcript, const std::string& pictured, const Replay::Limits& limits);

    // Why the build did not go through the whole session ("the pictured
    // build ended before answer 3"); "" when it did.
    const std::string& failure() const { return why; }

    // The picture at the wait before answer N (counted from 1) was read.
    std::string beforeAnswer(long answer) const;
    // The picture once answer N was done: the next wait's, or the end's.
    std::string afterAnswer(long answer) const;
    // Step picture S (counted from 1) of those answer N made; "" for a
    // step the build passed without showing it.
    std::string step(long answer, long step) const;

private:
    void type(PipeChild& child, const Transcript& transcript, const Replay::Limits& limits);
    // Whether the build waits for the next answer; why not, where it does not.
    bool waited(PipeChild& child, const Replay::Limits& limits);
    // Reads the "picture KIND: TEXT" lines of standard error.
    void take(const std::string& err);

    std::vector<std::string> waits;
    std::vector<std::vector<std::string>> steps;  // steps[N]: of answer N; steps[0] before any
    std::string end;
    std::string why;
    long typed = 0;       // the answers typed so far
    std::size_t cap = 0;  // the most the build may write
};
