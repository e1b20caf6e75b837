// Writes a session's entries as transcript lines, one entry at a time: the
// lines an entry ends can be taken at once, and the lines that would end the
// transcript asked for at any time, as a session that goes on is saved.
// Transcript::write and the page's saved sessions both write through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Transcript.h"

class TranscriptWriter {
public:
    // The lines before the entries: the command, and [piped] where it is.
    static std::string header(const std::string& command, bool piped);
    // The exercise's lines, which follow the header; none for no exercise.
    static std::string exerciseLines(const Exercise& exercise);
    // A prediction's line; these stand right before the status.
    static std::string predictionLine(const Prediction& prediction);
    // A mistake's name as a prediction's line has it: a word of lower-case
    // letters and digits joined by hyphens ("Lost link" is "lost-link").
    static std::string mistakeWord(const std::string& name);

    // An entry of `transcript`.
    void add(const Transcript& transcript, const Entry& entry);

    // The lines ended since the last take.
    std::string take();

    // The lines that end the transcript, were the session to end now as
    // `ending` says: the line still open, and the status.
    std::string ending(const Ending& ending, const std::vector<Prediction>& predictions = {}) const;

    // Whether a terminal types `answer` (its line end, if it has one, last)
    // as it stands: no control key in it but a tab, which a terminal would
    // act on or echo otherwise (a carriage return, Ctrl-D, Escape, Delete),
    // and no longer than a terminal's line.  A session with any other
    // answer is replayed piped only.
    static bool typable(std::string_view answer);

    // One byte into `line` in the transcript's escapes; lineStart tells
    // whether it opens an output line, where a mark must be told from it.
    static void escapeInto(std::string& line, char c, bool typed, bool lineStart);

private:
    void endLine(const char* mark);
    void output(const Entry& entry, std::string_view bytes, const std::vector<bool>& addresses);
    void error(std::string_view bytes);
    void typed(std::string_view bytes);
    void endOfInput();
    void interrupt();

    std::string text;
    std::string line;
    bool open = false;      // the line holds something and has not ended
    bool afterEnd = false;  // the line holds the end of input and nothing after it
    bool typing = false;    // the line ends in an answer with no Enter yet
};
