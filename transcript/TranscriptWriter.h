// Writes a session's steps as transcript lines, one step at a time: the
// lines a step ends can be taken at once, and the lines that would end the
// transcript asked for at any time, as a session that goes on is saved.
// Transcript::write and the page's saved sessions both write through it.
#pragma once

#include <string>

#include "Transcript.h"

class TranscriptWriter {
public:
    // The lines before the steps: the command, and [piped] where it is.
    static std::string header(const std::string& command, bool piped);

    void add(const Step& step);

    // The lines ended since the last take.
    std::string take();

    // The lines that end the transcript, were the session to end now as
    // `ending` says: the line still open, and the status.
    std::string ending(const Ending& ending) const;

    // Whether a terminal types `answer` (its line end, if it has one, last)
    // as it stands: no control key in it but a tab, which a terminal would
    // act on or echo otherwise (a carriage return, Ctrl-D, Escape, Delete),
    // and no longer than a terminal's line.  A session with any other
    // answer is replayed piped only.
    static bool typable(const std::string& answer);

    // One byte into `line` in the transcript's escapes; lineStart tells
    // whether it opens an output line, where a mark must be told from it.
    static void escapeInto(std::string& line, char c, bool typed, bool lineStart);

private:
    void endLine(const char* mark);
    void output(const Step& step);
    void error(const Step& step);
    void typed(const Step& step);
    void endOfInput();
    void interrupt();

    std::string text;
    std::string line;
    bool open = false;      // the line holds something and has not ended
    bool afterEnd = false;  // the line holds the end of input and nothing after it
    bool typing = false;    // the line ends in an answer with no Enter yet
};
