/*
 * Turns a program's name into a path to run, by building an ordered list of folders and taking the
 * first that holds a regular, executable file of that name. The constructor reads once where the
 * running command stands, and both searches, plain and pictured, start from that folder. The
 * functions that explain a failure build the same lists again, so they name the folders searched
 * as long as PATH and the build tree have not changed in between.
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
    // /b/transcript/tool gives /b/transcript; a path with no slash gives the current folder.
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

ProgramLookup::ProgramLookup()
{
    char self[4096];
    // readlink writes no ending NUL, so the string is built from the length it returns; on failure
    // here stays empty, and the lookups leave out the folders that depend on it.
    ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0)
        here = folderOf(std::string(self, static_cast<std::size_t>(length)));
}

bool ProgramLookup::runnable(const std::string& path)
{
    // A folder can pass the X_OK test too, so the file type is checked first.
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

// The program's folder in the build tree this command stands in, if it
// stands in one: there it is in transcript/, and each program in a folder
// of its own beside it.
std::string ProgramLookup::treeFolder(const std::string& program) const
{
    // With here as /b/transcript, tree is /b and the program's folder is /b/ and its name.
    std::string tree = folderOf(here);
    return !here.empty() && isFile(tree + "/CMakeCache.txt") ? tree + "/" + program : "";
}

// Every folder a bare name is looked for in, in order.
std::vector<std::string> ProgramLookup::places(const std::string& program) const
{
    std::vector<std::string> folders;
    if (!here.empty())
        folders.push_back(here);
    if (!treeFolder(program).empty())
        folders.push_back(treeFolder(program));
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "");
    std::string dir;
    // An empty part of PATH, which a shell takes as the current folder, is skipped.
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty())
            folders.push_back(dir);
    return folders;
}

std::string ProgramLookup::find(const std::string& program) const
{
    // A path is returned untested, so a result from here may still fail to run.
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

// Never PATH: a pictured build is no command of its own.
std::vector<std::string> ProgramLookup::picturedPlaces(const std::string& program) const
{
    std::vector<std::string> folders;
    if (!here.empty())
        folders.push_back(here + "/" + PICTURED_FROM_BIN);
    if (!treeFolder(program).empty())
        folders.push_back(treeFolder(program));
    return folders;
}

std::string ProgramLookup::findPictured(const std::string& program) const
{
    // A path gets no pass here as it does in find.
    if (!isSuiteProgram(program))
        return "";
    for (const std::string& folder : picturedPlaces(program)) {
        std::string path = folder + "/";
        path += program;
        path += "_pictured";
        if (runnable(path))
            return path;
    }
    return "";
}

std::string ProgramLookup::whyNoPictured(const std::string& program) const
{
    if (!isSuiteProgram(program))
        return program + " is not one of the suite's programs";
    std::string looked;
    for (const std::string& folder : picturedPlaces(program))
        looked += "\n  " + folder;
    return "cannot run " + program + "_pictured, the pictured build of " + program + ": not found; looked in:" + looked;
}
