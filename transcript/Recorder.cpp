#include "Recorder.h"

#include <utility>

#include "Terminal.h"

namespace {

// A program that keeps reading once input has ended gets this many more
// ends of input before it counts as never ending.
constexpr int moreEnds = 100;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// What the program wrote, from what the screen shows: the terminal put a
// CR before each of its line ends.
std::string written(const std::string& shown)
{
    std::string bytes;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (!(shown[i] == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n'))
            bytes += shown[i];
    return bytes;
}

std::string echoOf(const std::string& typed)
{
    std::string shown;
    for (char c : typed)
        shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return shown;
}

}  // namespace

Recorder::Recorder(std::string program, std::chrono::milliseconds wait, std::size_t outputCap)
    : program(std::move(program)), wait(wait), outputCap(outputCap)
{
}

Transcript Recorder::record(const std::string& answers, const std::string& command) const
{
    Terminal::Setup setup;
    setup.errorsApart = true;
    setup.outputCap = outputCap;
    Terminal terminal(program, setup);
    if (!terminal.started())
        throw Stalled("cannot run " + program);
    Transcript transcript;
    transcript.command = command;
    std::vector<std::string> lines = linesOf(answers);
    std::size_t next = 0;
    std::size_t screenSeen = 0;
    std::size_t errorsSeen = 0;
    std::string echo;
    bool lineStart = true;  // where the screen's cursor stands
    bool inputEnded = false;
    int ends = 0;
    for (;;) {
        Terminal::State state = terminal.waitForInput(wait);
        std::string shown = terminal.screen().substr(screenSeen);
        screenSeen = terminal.screen().size();
        if (shown.compare(0, echo.size(), echo) == 0)
            shown.erase(0, echo.size());
        echo.clear();
        std::string output = written(shown);
        std::string errors = terminal.errors().substr(errorsSeen);
        errorsSeen = terminal.errors().size();
        // Between two answers, the order of the two streams is not seen:
        // what came on standard error goes where the first line begins.
        std::size_t split = 0;
        if (!errors.empty() && !lineStart) {
            std::size_t end = output.find('\n');
            split = end == std::string::npos ? output.size() : end + 1;
        }
        transcript.addOutput(output.substr(0, split));
        transcript.addError(errors);
        transcript.addOutput(output.substr(split));
        std::string last = output.substr(split).empty() ? errors : output.substr(split);
        if (!last.empty())
            lineStart = last.back() == '\n';
        switch (state) {
        case Terminal::State::ended:
            transcript.ending = {terminal.status(), terminal.signal()};
            return transcript;
        case Terminal::State::timedOut:
            throw Stalled("the program neither waited for input nor ended within " +
                          std::to_string(wait.count()) + " ms");
        case Terminal::State::flooded:
            throw Stalled("the program wrote more than " + std::to_string(outputCap) +
                          " bytes and was stopped; it writes without end");
        case Terminal::State::waiting:
            break;
        }
        if (inputEnded) {
            if (++ends > moreEnds)
                throw Stalled("the program keeps reading after the end of input");
            terminal.type("\x04");
            continue;
        }
        if (next == lines.size()) {
            terminal.type("\x04");
            transcript.addEndOfInput();
            inputEnded = true;
            continue;
        }
        const std::string& answer = lines[next++];
        transcript.addTyped(answer);
        echo = echoOf(answer);
        if (answer.back() == '\n') {
            terminal.type(answer);
            lineStart = true;
        } else {
            // The first ^D hands the answer over; the program, reading on,
            // gets the end of input from the next one.
            terminal.type(answer + "\x04");
            transcript.addEndOfInput();
            inputEnded = true;
            lineStart = false;
        }
    }
}
