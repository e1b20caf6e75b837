/*
 * Looks each wanted name up in both the table of programs and the map of built ones, and keeps the
 * pairs in chosen. choosePrograms has to run first; before it, chosenPrograms returns an empty
 * list.
 */
#include "builtPrograms.h"

#include <iostream>
#include <map>

namespace {

// Written by the build: one {name, path} a built program.
const std::map<std::string, std::string> built = {
#include "builtPrograms.inc"
};

std::vector<Built> chosen;

}  // namespace

bool choosePrograms(int count, char** names)
{
    std::vector<std::string> wanted(names, names + count);
    if (wanted.empty())
        for (const auto& entry : built)
            wanted.push_back(entry.first);
    for (const std::string& name : wanted) {
        const Program* row = findProgram(name);
        auto path = built.find(name);
        // The first name missing from either stops the choosing; a name given twice is chosen
        // twice.
        if (row == nullptr || path == built.end()) {
            std::cerr << name << (row == nullptr ? " has no row in the table of programs\n" : " is not built\n");
            return false;
        }
        chosen.push_back({row, path->second});
    }
    return true;
}

const std::vector<Built>& chosenPrograms()
{
    return chosen;
}
