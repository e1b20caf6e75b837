// A menu program and a straight-line program at a real terminal: each
// prompt is on the screen before its answer is typed, and the screen holds
// what the pipe tests expect, with the terminal's echo of every answer and
// its CR LF for every line end.

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Child.h"
#include "builtPrograms.h"
#include "sameBytes.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds limit{5000};

// What the terminal shows for bytes written to it: every line feed as CR LF.
std::string onScreen(const std::string& bytes)
{
    std::string shown;
    for (char c : bytes)
        shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return shown;
}

// A program whose standard streams are all a pseudo-terminal's.
class Terminal {
public:
    // With an output file, standard output goes there instead, as with
    // `program > file` typed at the terminal.
    explicit Terminal(const std::string& program, const std::string& outputFile = "")
    {
        pid = ::forkpty(&master, nullptr, nullptr, nullptr);
        if (pid == 0) {
            if (!outputFile.empty()) {
                int file = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                if (file < 0 || ::dup2(file, 1) < 0)
                    ::_exit(126);
            }
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }

    ~Terminal()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (master >= 0)
            ::close(master);
    }

    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool started() const { return pid > 0 && master >= 0; }

    // Reads until `enough` holds of the screen, the program has gone, or
    // the deadline passes.
    template <typename Enough>
    const std::string& waitUntil(Enough enough)
    {
        auto deadline = Clock::now() + limit;
        while (!enough(screen) && open) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                break;
            pollfd ready = {master, POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char block[4096];
            ssize_t got = ::read(master, block, sizeof block);
            if (got > 0)
                screen.append(block, static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR)
                open = false;  // EIO once the program has gone
        }
        return screen;
    }

    void type(const std::string& keys) const
    {
        ssize_t put = ::write(master, keys.data(), keys.size());
        ASSERT_EQ(static_cast<ssize_t>(keys.size()), put);
    }

    // The exit status, once the program has ended by itself.
    int status()
    {
        waitUntil([](const std::string&) { return false; });
        auto deadline = Clock::now() + limit;
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (Clock::now() >= deadline)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid = -1;
    int master = -1;
    bool open = true;
    std::string screen;
};

// An answer, and the prompt that must end the screen before it is typed.
struct Step {
    std::string prompt;
    std::string typed;
};

std::string builtPath(const std::string& name)
{
    for (const Built& built : chosenPrograms())
        if (built.row->name == name)
            return built.path;
    return "";
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Types each answer once its prompt ends the screen.  Taken out the echo
// of the answers, the screen must hold what the same answers give over a
// pipe, standard error merged in as it is on the terminal.
void expectOnScreen(const std::string& name, const std::vector<Step>& steps)
{
    std::string path = builtPath(name);
    if (path.empty())
        GTEST_SKIP() << name << " is not built";
    std::string answers;
    for (const Step& step : steps)
        answers += step.typed;
    Outcome piped = run(path, answers, Child::Streams::merged);

    Terminal terminal(path);
    ASSERT_TRUE(terminal.started());
    std::string written;  // the screen without the echo
    std::size_t seen = 0;
    std::string echo;
    auto takeEcho = [&](const std::string& screen) {
        EXPECT_TRUE(sameBytes("echo of the answer", echo, screen.substr(seen, echo.size())));
        written += screen.substr(std::min(screen.size(), seen + echo.size()));
        seen = screen.size();
    };
    for (const Step& step : steps) {
        std::string prompt = onScreen(step.prompt);
        const std::string& screen = terminal.waitUntil([&](const std::string& shown) {
            return shown.size() >= seen + echo.size() + prompt.size() && endsWith(shown, prompt);
        });
        EXPECT_TRUE(endsWith(screen, prompt)) << "no \"" << step.prompt << "\" before " << step.typed;
        takeEcho(screen);
        terminal.type(step.typed);
        echo = onScreen(step.typed);
    }
    int status = terminal.status();
    takeEcho(terminal.waitUntil([](const std::string&) { return true; }));
    EXPECT_TRUE(sameBytes("the screen without the echo", onScreen(piped.out), written));
    EXPECT_EQ(piped.status, status);
}

}  // namespace

// Standard error shares the screen: its message lands between the menus.
TEST(Terminal, MenuProgram)
{
    expectOnScreen("sortchain", {
                                    {"Select choice: ", "3\n"},
                                    {"Enter data: ", "42\n"},
                                    {"Select choice: ", "4\n"},
                                    {"Enter data: ", "7\n"},
                                    {"Select choice: ", "8\n"},
                                    {"Select choice: ", "9\n"},
                                });
}

TEST(Terminal, StraightLineProgram)
{
    expectOnScreen("sumfive", {
                                  {"Enter the array elements: ", "1 2\n"},
                                  {"", "3 4 5\n"},
                              });
}

namespace {

// Ctrl-D typed once the prompt is on the screen: the program must end by
// itself, and the screen end as it should.
struct Ending {
    std::string name;
    std::string prompt;
    std::string typed;
    std::string last;  // what the screen ends with
    int status;
};

void expectEndings(const std::vector<Ending>& endings)
{
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        std::string path = builtPath(ending.name);
        ASSERT_FALSE(path.empty()) << ending.name << " is not built";
        Terminal terminal(path);
        ASSERT_TRUE(terminal.started());
        std::string prompt = onScreen(ending.prompt);
        terminal.waitUntil([&](const std::string& shown) { return endsWith(shown, prompt); });
        terminal.type(ending.typed);
        EXPECT_EQ(ending.status, terminal.status()) << "the program did not end at the end of input";
        const std::string& screen = terminal.waitUntil([](const std::string&) { return true; });
        std::size_t from = screen.size() - std::min(screen.size(), ending.last.size());
        EXPECT_TRUE(sameBytes("the end of the screen", ending.last, screen.substr(from)));
    }
}

}  // namespace

// A terminal reports the end of input once.  Typed after an answer with no
// line end, the first Ctrl-D hands the answer over and the second is the
// end of input: the program must end then, not wait for a third.
TEST(Terminal, OneEndOfInputEndsTheProgram)
{
    expectEndings({
        {"sortchain", "Select choice: ", "9\x04\x04", "9\r\n", 0},
        {"namering", "Enter your choice", "7\x04\x04", "END", 0},
        {"pilefixed", "Enter your choice\n", "1\n5\x04\x04", "(Y/N)", 0},
        {"twoends", " Enter ur choice:", "1\n5\x04\x04", " Enter ur choice:", 1},
    });
}

// Ctrl-D at a prompt leaves the cursor there; the program's next words
// start a line of their own, as after the Enter key, and a line end comes
// even when nothing more is written.
TEST(Terminal, EndOfInputStartsALineOfItsOwn)
{
    expectEndings({
        {"namering", "Enter your choice", "\x04", "Enter your choice\r\nEND", 0},
        {"twoends", " Enter ur choice:", "\x04", " Enter ur choice:\r\n", 1},
        {"rpneval", "Enter a valid postfix expression ", "ab+\n\x04",
         "\r\nEnter the value of a\r\nrpneval: input ended before the value of a\r\n", 1},
        {"slotput", "Enter the length of an array: ", "3\n\x04",
         "Enter the array: \r\nslotput: input ended before element 1 of 3\r\n", 1},
    });
}

// Typed at a terminal, but written to a file: the file holds what a pipe
// gets, not a byte more, and the screen shows only the echo.
TEST(Terminal, EndOfInputAddsNothingToOutputThatIsNoTerminal)
{
    std::string path = builtPath("namering");
    ASSERT_FALSE(path.empty()) << "namering is not built";
    char file[] = "/tmp/terminal-output-XXXXXX";
    int descriptor = ::mkstemp(file);
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);
    std::string written;
    {
        Terminal terminal(path, file);
        ASSERT_TRUE(terminal.started());
        terminal.type("7\n\x04");
        EXPECT_EQ(0, terminal.status());
        const std::string& screen = terminal.waitUntil([](const std::string&) { return true; });
        EXPECT_TRUE(sameBytes("the screen", onScreen("7\n"), screen));
        std::ifstream output(file, std::ios::binary);
        written.assign(std::istreambuf_iterator<char>(output), std::istreambuf_iterator<char>());
    }
    ::unlink(file);
    EXPECT_TRUE(sameBytes("the file", run(path, "7\n").out, written));
}
