// A menu program and a straight-line program at a real terminal: each
// prompt is on the screen before its answer is typed, and the screen holds
// what the pipe tests expect, with the terminal's echo of every answer and
// its CR LF for every line end.

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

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
    explicit Terminal(const std::string& program)
    {
        pid = ::forkpty(&master, nullptr, nullptr, nullptr);
        if (pid == 0) {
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

    // Reads until the screen holds `count` bytes, the program has gone, or
    // the deadline passes.
    const std::string& waitFor(std::size_t count)
    {
        auto deadline = Clock::now() + limit;
        while (screen.size() < count && open) {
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

    void type(const std::string& keys)
    {
        ssize_t put = ::write(master, keys.data(), keys.size());
        ASSERT_EQ(static_cast<ssize_t>(keys.size()), put);
    }

    // The exit status, once the program has ended by itself.
    int status()
    {
        waitFor(std::string::npos);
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

// What the program writes before an answer, and the answer typed then.
struct Step {
    std::string shows;
    std::string typed;
};

std::string builtPath(const std::string& name)
{
    for (const Built& built : chosenPrograms())
        if (built.row->name == name)
            return built.path;
    return "";
}

void expectOnScreen(const std::string& name, const std::vector<Step>& steps, const std::string& last,
                    int status)
{
    std::string path = builtPath(name);
    if (path.empty())
        GTEST_SKIP() << name << " is not built";
    Terminal terminal(path);
    ASSERT_TRUE(terminal.started());
    std::size_t seen = 0;
    std::string echo;
    for (const Step& step : steps) {
        // Before the answer is typed, its prompt is on the screen and
        // nothing else has come.
        std::string expected = echo + onScreen(step.shows);
        std::string screen = terminal.waitFor(seen + expected.size());
        EXPECT_TRUE(sameBytes("screen before typing " + step.typed, expected, screen.substr(seen)));
        seen = screen.size();
        terminal.type(step.typed);
        echo = onScreen(step.typed);
    }
    int ended = terminal.status();
    std::string screen = terminal.waitFor(0);
    EXPECT_TRUE(sameBytes("screen at the end", echo + onScreen(last), screen.substr(seen)));
    EXPECT_EQ(status, ended);
}

const std::string sortchainMenu =
    "1. Add to head\n"
    "2. Remove from head\n"
    "3. Add node \n"
    "4. Delete node\n"
    "5. Delete all nodes\n"
    "6. Is the list empty?\n"
    "7. Get number of nodes\n"
    "8. Display all nodes\n"
    "9. Quit\n"
    "Select choice: ";

}  // namespace

// Standard error shares the screen: its message lands between the menus.
TEST(Terminal, MenuProgram)
{
    expectOnScreen("sortchain",
                   {
                       {sortchainMenu, "3\n"},
                       {"Enter data: ", "42\n"},
                       {"Node 42 added\n" + sortchainMenu, "4\n"},
                       {"Enter data: ", "7\n"},
                       {"Node not found\n" + sortchainMenu, "8\n"},
                       {"Node 1: 42\n" + sortchainMenu, "9\n"},
                   },
                   "", 0);
}

TEST(Terminal, StraightLineProgram)
{
    expectOnScreen("sumfive",
                   {
                       {"Enter the array elements: ", "1 2\n"},
                       {"", "3 4 5\n"},
                   },
                   "The sum of array elements are: 15", 0);
}
