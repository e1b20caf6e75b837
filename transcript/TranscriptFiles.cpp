/*
 * Gathers paths in the order given, telling files apart by device and inode, not by spelling. A
 * plain operand is taken whatever its name; a folder goes to below, which calls itself for
 * subfolders. Both ask firstTime before listing or entering a path, and its set lasts across calls
 * to add.
 */
#include "TranscriptFiles.h"

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace {

bool isFolder(const std::string& path)
{
    struct stat file {};
    // stat follows links, so a link to a folder is walked as one.
    return ::stat(path.c_str(), &file) == 0 && S_ISDIR(file.st_mode);
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool TranscriptFiles::firstTime(const std::string& path)
{
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0)
        return true;
    return seen.insert({file.st_dev, file.st_ino}).second;
}

bool TranscriptFiles::add(const std::string& operand, std::string& why)
{
    if (!isFolder(operand)) {
        if (firstTime(operand))
            files.push_back(operand);
        return true;
    }
    // Set before the walk, so it has meaning only when false is returned.
    why = "no transcript (.t) in " + operand;
    // A folder given twice, or inside one given before, adds nothing.
    return !firstTime(operand) || below(operand);
}

bool TranscriptFiles::below(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    // readdir promises no order; by bytes, "10.t" precedes "9.t".
    std::sort(names.begin(), names.end());
    std::string prefix = endsWith(folder, "/") ? folder : folder + "/";
    bool any = false;
    for (const std::string& name : names) {
        std::string path = prefix + name;
        if (isFolder(path)) {
            // below stands left of || so that an earlier find cannot skip the walk.
            if (firstTime(path))
                any = below(path) || any;
        } else if (endsWith(name, ".t")) {
            // Set for repeats too: a folder holding only files already listed still succeeds.
            any = true;
            if (firstTime(path))
                files.push_back(path);
        }
    }
    return any;
}
