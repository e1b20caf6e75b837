// dsdemos-transcript: records a session of a program at a terminal as a
// transcript, and checks a program against a transcript.

#include <cerrno>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Recorder.h"
#include "Replay.h"
#include "Transcript.h"

namespace {

const char* const usage =
    "usage: dsdemos-transcript record [--timeout SECONDS] PROGRAM [ANSWERS]\n"
    "       dsdemos-transcript check [--timeout SECONDS] TRANSCRIPT PROGRAM\n";

constexpr std::size_t outputCap = 4 << 20;
constexpr double longestTimeout = 3600;

int fail(const std::string& what, int status)
{
    std::cout.flush();
    std::cerr << "dsdemos-transcript: " << what << "\n";
    return status;
}

bool isSuiteProgram(const std::string& name)
{
    std::istringstream names(SUITE_PROGRAMS);
    std::string program;
    while (names >> program)
        if (program == name)
            return true;
    return false;
}

bool runnable(const std::string& path)
{
    return ::access(path.c_str(), X_OK) == 0;
}

// A path stands as given; a bare name must be one of the suite's, found
// beside this command or on PATH.  Nothing goes through a shell.
std::string programPath(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return runnable(program) ? program : "";
    if (!isSuiteProgram(program))
        return "";
    std::vector<std::string> places;
    char self[4096];
    ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        std::string here(self, static_cast<std::size_t>(length));
        places.push_back(here.substr(0, here.rfind('/')));
    }
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty())
            places.push_back(dir);
    for (std::string place : places) {
        place += '/';
        place += program;
        if (runnable(place))
            return place;
    }
    return "";
}

bool readAll(std::istream& in, std::string& into)
{
    std::ostringstream text;
    text << in.rdbuf();
    into = text.str();
    return !in.bad();
}

bool readFile(const std::string& name, std::string& into)
{
    if (name == "-")
        return readAll(std::cin, into);
    std::ifstream file(name, std::ios::binary);
    return file && readAll(file, into);
}

std::string notRunnable(const std::string& program)
{
    if (program.find('/') == std::string::npos && !isSuiteProgram(program))
        return program + " is not one of the suite's programs; give its path, as ./" + program;
    return "cannot run " + program + (program.find('/') == std::string::npos ? ": not found" : "");
}

int record(const std::vector<std::string>& args, std::chrono::milliseconds wait)
{
    std::string path = programPath(args[0]);
    if (path.empty())
        return fail(notRunnable(args[0]), 2);
    std::string source = args.size() == 2 ? args[1] : "-";
    std::string answers;
    if (!readFile(source, answers))
        return fail("cannot read " + (source == "-" ? std::string("standard input") : source), 2);
    try {
        std::cout << Recorder(path, wait, outputCap).record(answers, args[0]).write();
    } catch (const Recorder::Stalled& stalled) {
        return fail(args[0] + ": " + stalled.what(), 1);
    }
    std::cout.flush();
    return std::cout ? 0 : fail("cannot write the transcript", 1);
}

int check(const std::vector<std::string>& args, std::chrono::milliseconds wait)
{
    std::string text;
    if (!readFile(args[0], text))
        return fail("cannot read " + args[0] + ": " + std::strerror(errno), 2);
    std::string path = programPath(args[1]);
    if (path.empty())
        return fail(notRunnable(args[1]), 2);
    Transcript transcript;
    try {
        transcript = Transcript::parse(text);
    } catch (const Transcript::Malformed& malformed) {
        return fail(args[0] + ":" + std::to_string(malformed.place.line) + ":" +
                        std::to_string(malformed.place.column) + ": not a transcript: " + malformed.what(),
                    2);
    }
    Replay replay(transcript, args[0], path, {wait, outputCap});
    // Where the piped replay differs, the one at a terminal is reported
    // too: the screen shows where a stream's extra bytes came.  A program
    // that the piped replay had to stop is not given a second limit.
    std::string difference = replay.piped();
    if (!replay.stalled())
        difference += replay.atTerminal();
    std::cout << difference;
    return difference.empty() ? 0 : 1;
}

// Takes --timeout SECONDS off the front of args; false if it is no number
// of seconds this command takes.
bool takeTimeout(std::vector<std::string>& args, std::chrono::milliseconds& wait)
{
    if (args.size() < 2 || args[0] != "--timeout")
        return true;
    char* end = nullptr;
    errno = 0;
    double seconds = std::strtod(args[1].c_str(), &end);
    if (errno != 0 || end == args[1].c_str() || *end != '\0' || !(seconds > 0) || seconds > longestTimeout)
        return false;
    wait = std::chrono::milliseconds(std::lround(seconds * 1000));
    args.erase(args.begin(), args.begin() + 2);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return fail(std::string("no command\n") + usage, 2);
    std::string command = args[0];
    args.erase(args.begin());
    std::chrono::milliseconds wait{5000};
    if (!takeTimeout(args, wait))
        return fail("--timeout takes a number of seconds above 0, at most 3600", 2);
    if (command == "record" && (args.size() == 1 || args.size() == 2))
        return record(args, wait);
    if (command == "check" && args.size() == 2)
        return check(args, wait);
    std::string what = command == "record" || command == "check" ? "wrong arguments" : "no command " + command;
    return fail(what + "\n" + usage, 2);
}
