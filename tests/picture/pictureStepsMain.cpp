// Replays a program's step files and compares the pictures it shows with
// those pinned; see pictureSteps.h for the files' form.
//
// usage: picture-steps PROGRAM FOLDER         checks every FOLDER/*.steps
//        picture-steps PROGRAM --show FILE    writes FILE with the pictures
//                                             the program shows now
#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <dirent.h>

#include "endsWith.h"
#include "pictureSteps.h"

namespace {

std::vector<std::string> stepFiles(const std::string& folder)
{
    std::vector<std::string> files;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        throw std::runtime_error("cannot read " + folder);
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        // A hidden ".steps" alone names no program's steps.
        if (name != ".steps" && endsWith(name, ".steps")) {
            std::string path = folder;
            path.append("/").append(name);
            files.push_back(path);
        }
    }
    ::closedir(dir);
    std::sort(files.begin(), files.end());
    return files;
}

// The file as it stands, its pictures those shown now.
void show(const std::string& program, const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.empty() || line[0] == '#' || line[0] == '<' || line[0] == '>')
            std::cout << line << '\n';
    for (const std::string& shown : pinnedLines(program, readStepFile(path)))
        std::cout << shown << '\n';
}

bool check(const std::string& program, const std::string& path, std::set<Place>& pinned)
{
    StepFile file = readStepFile(path);
    std::vector<std::string> shown = pinnedLines(program, file);
    for (const std::string& line : file.lines)
        if (std::optional<Place> place = placeOf(line))
            pinned.insert(*place);
    for (const std::string& line : shown) {
        std::string fault = placeFault(line, SOURCE_ROOT);
        if (!fault.empty()) {
            std::cout << "FAILED " << path << ": a picture stands at " << fault << '\n' << line << '\n';
            return false;
        }
    }
    if (shown == file.lines) {
        std::cout << "ok " << path << '\n';
        return true;
    }
    std::cout << "FAILED " << path << '\n';
    std::size_t k = 0;
    while (k < shown.size() && k < file.lines.size() && shown[k] == file.lines[k])
        ++k;
    std::cout << "picture " << k + 1 << " pinned: " << (k < file.lines.size() ? file.lines[k] : "(none)") << '\n'
              << "picture " << k + 1 << " shown:  " << (k < shown.size() ? shown[k] : "(none)") << '\n'
              << "all shown:\n";
    for (const std::string& each : shown)
        std::cout << each << '\n';
    return false;
}

// Every step and wait mark in the program's own folder, and in each file
// its pictures stand in, pinned by one step file at least: an operation's
// path that none pins could lose its mark unseen.
bool everyMarkPinned(const std::string& folder, const std::set<Place>& pinned)
{
    const std::string root = SOURCE_ROOT;
    std::string program = folder.substr(0, folder.find_last_of('/'));
    if (program.compare(0, root.size() + 1, root + "/") == 0)
        program.erase(0, root.size() + 1);
    std::set<std::string> sources;
    for (const Place& place : pinned)
        sources.insert(place.file);
    if (DIR* dir = ::opendir((root + "/" + program).c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            if (endsWith(name, ".cpp") || endsWith(name, ".h")) {
                std::string path = program;
                path += '/';
                path += name;
                sources.insert(path);
            }
        }
        ::closedir(dir);
    }
    bool passed = true;
    for (const std::string& source : sources)
        for (const Place& mark : marksIn(root, source))
            if (pinned.count(mark) == 0) {
                std::cout << "FAILED: no step file pins the mark whose picture stands at " << mark.file << ':'
                          << mark.line << '\n';
                passed = false;
            }
    return passed;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        if (argc == 4 && std::string(argv[2]) == "--show") {
            show(argv[1], argv[3]);
            return 0;
        }
        if (argc != 3) {
            std::cerr << "usage: picture-steps PROGRAM FOLDER | PROGRAM --show FILE\n";
            return 2;
        }
        bool passed = true;
        std::vector<std::string> files = stepFiles(argv[2]);
        std::set<Place> pinned;
        for (std::size_t k = 0; k < files.size(); ++k) {
            try {
                passed = check(argv[1], files[k], pinned) && passed;
            } catch (const Hung& hung) {
                // Every file after it would only cost the limit again.
                std::cout << "FAILED " << files[k] << ": " << hung.what() << '\n';
                for (++k; k < files.size(); ++k)
                    std::cout << "not run " << files[k] << ": an earlier file hung\n";
                passed = false;
            }
        }
        if (files.empty()) {
            std::cout << "no step files in " << argv[2] << '\n';
            passed = false;
        }
        passed = everyMarkPinned(argv[2], pinned) && passed;
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "picture-steps: " << error.what() << '\n';
        return 2;
    }
}
