/*
 * Turns a program's name into a path to run. The constructor finds the folder of the running
 * executable; places() lists the folders to search from it and PATH, and find() takes the first
 * that holds a runnable file. why() walks the same list, so its message names the folders find()
 * tried.
 */
#include "ProgramLookup.h"

#include <cstdlib>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isFile(const std::string& path)
{
    struct stat file {};
    return ::stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode);
}

std::string folderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

ProgramLookup::ProgramLookup()
{
    char self[4096];
    // readlink() adds no terminating NUL, so the string is built from the length it returns. On
    // failure here stays empty, and places() leaves it out.
    ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0)
        here = folderOf(std::string(self, static_cast<std::size_t>(length)));
}

// The execute permission alone would not do: on a folder it means the right to enter, so folders
// have to be ruled out first.
bool ProgramLookup::runnable(const std::string& path)
{
    return isFile(path) && ::access(path.c_str(), X_OK) == 0;
}

bool ProgramLookup::isSuiteProgram(const std::string& name)
{
    std::istringstream names(SUITE_PROGRAMS);
    std::string program;
    while (names >> program)
        if (program == name)
            return true;
    return false;
}

// Every folder a bare name is looked for in, in order.
std::vector<std::string> ProgramLookup::places(const std::string& program) const
{
    std::vector<std::string> folders;
    if (!here.empty()) {
        folders.push_back(here);
        // In a build tree this command stands in transcript/, and each
        // program in a folder of its own beside it.
        std::string tree = folderOf(here);
        // With here as /b/transcript, tree is /b, and a program foo is looked for in /b/foo.
        if (isFile(tree + "/CMakeCache.txt"))
            folders.push_back(tree + "/" + program);
    }
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "");
    std::string dir;
    // Empty entries, which a shell reads as the current folder, are skipped.
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty())
            folders.push_back(dir);
    return folders;
}

std::string ProgramLookup::find(const std::string& program) const
{
    // A path comes back unchecked; whether it can be run is left to the caller.
    if (program.find('/') != std::string::npos)
        return program;
    if (!isSuiteProgram(program))
        return "";
    for (const std::string& folder : places(program)) {
        std::string path = folder + "/";
        path += program;
        if (runnable(path))
            return path;
    }
    return "";
}

std::string ProgramLookup::why(const std::string& program) const
{
    if (!isSuiteProgram(program))
        return program + " is not one of the suite's programs; give its path, as ./" + program;
    std::string looked;
    for (const std::string& folder : places(program))
        looked += "\n  " + folder;
    return "cannot run " + program + ": not found; looked in:" + looked;
}
