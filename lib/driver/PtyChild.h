// A program run at a pseudo-terminal, as a person at a terminal runs it:
// what it writes shows on the screen with the terminal's CR LF for every
// line end, what is typed is echoed.  The driver can tell when the program
// waits for input, so each answer is typed at the moment a person would.
// Every wait has a deadline; a program that floods the screen is stopped.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "Child.h"

class PtyChild : public Child {
public:
    struct Setup {
        bool errorsApart = false;   // standard error on a pipe of its own, not the screen
        std::string outputFile;     // standard output written to this file, not the screen
        std::size_t outputCap = 0;  // more output than this ends the program; 0: no cap
        // A child of the program may hold the terminal after the program
        // has gone: once the screen has been quiet this long, it holds
        // all the program wrote.
        std::chrono::milliseconds settle{10};
    };

    // Throws CannotRun when the program cannot be started.
    explicit PtyChild(const std::string& program);
    PtyChild(const std::string& program, const Setup& setup);
    ~PtyChild() override;

    bool started() const { return pid > 0 && master >= 0; }

    // Reads until the screen holds at least `count` bytes, the program has
    // gone, or the deadline passes; returns the screen.
    const std::string& waitForScreen(std::size_t count, std::chrono::milliseconds limit);

    // Reads until the program blocks reading its standard input with all
    // it wrote on the screen, or it ends, or the deadline passes.
    State waitForInput(std::chrono::milliseconds limit);

    // Keys as typed: a line feed is Enter, "\x04" is Ctrl-D.
    void send(std::string_view keys);

    // Waits for the program to end by itself and reads the rest of the
    // screen; status() then gives the exit status, or 128 + the signal.
    State awaitEnd(std::chrono::milliseconds limit);

    const std::string& screen() const { return shown; }
    const std::string& errors() const { return errorText; }
    int status() const { return exitStatus; }
    int signal() const { return endSignal; }

private:
    bool moveBytes(Clock::time_point deadline) override;
    // Reads what the terminal and the error pipe hold, waiting at most
    // `wait`; false once nothing more can come from the program.
    bool read(std::chrono::microseconds wait);
    void catchUp(Clock::time_point deadline);
    bool readsInput() const;
    long blocks() const;
    bool reaped();
    bool flooded() const;

    int master = -1;
    int errorPipe = -1;
    std::string terminalName;  // the program's side, /dev/pts/N
    bool sentinelAwaited = false;
    std::size_t sentinelFrom = 0;
    bool open = true;
    std::chrono::milliseconds settle;
    std::string shown;
    std::string errorText;
    int exitStatus = -1;
    int endSignal = 0;
    long blocksWhenTyped = -1;
};
