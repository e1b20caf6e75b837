// One handed-in transcript judged again: its session replayed against the
// program (as check replays it) and through the program's pictured build,
// and each prediction and performed step it holds judged from what the
// learner answered and what the program showed, never from the verdict
// written beside it.  A file that cannot be scored says why.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ProgramLookup.h"
#include "Replay.h"
#include "ResultsPictures.h"
#include "Transcript.h"

class ResultsFile {
public:
    // A prediction or a performed step, as recomputed.
    struct Answer {
        bool performed = false;
        long after = 0;    // the typed answer it followed, counted from 1
        long step = 0;     // a performed one's step within that answer; 0 for a prediction
        std::string said;  // what the learner answered, as a person reads it
        bool right = false;
        std::string mistake;  // the mistake it is named, if any
    };

    enum class Standing {
        scored,
        unread,       // not read, or not a transcript
        notFromPage,  // no exercise lines
        noReplay,     // truncated, or the session does not replay
        edited,       // a verdict written differs from the one recomputed
        unjudged,     // a line that cannot be judged
    };

    static ResultsFile judge(const std::string& path, const ProgramLookup& lookup, const Replay::Limits& limits);

    // "after answer 3", "answer 3, step 2"
    static std::string questionOf(bool performed, long after, long step);

    std::string path;
    Standing standing = Standing::scored;
    std::string why;  // for one not scored
    Exercise exercise;
    std::vector<Answer> answers;  // in the file's order

private:
    static std::string setupDifference(const Transcript& transcript);
    // "the prediction after answer 3", "the step performed at answer 3, step 2"
    static std::string questionIn(const Answer& answer);
    void judgeLines(const Transcript& transcript, const std::string& pictured, const Replay::Limits& limits);
    // The line judged again; none, and the file refused, where it cannot be.
    std::optional<Answer> judgeLine(const Prediction& line, const ResultsPictures& pictures);
    void refuse(Standing how, const std::string& reason);
};
