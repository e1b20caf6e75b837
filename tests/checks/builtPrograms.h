// The programs of this build that a check runs over: those named on its
// command line, or every one built.
#pragma once

#include <string>
#include <vector>

#include "programTable.h"

struct Built {
    const Program* row;
    std::string path;
};

// Chooses the programs from the command line; false, with a message, when
// a name is not a built program of the table.
bool choosePrograms(int count, char** names);

const std::vector<Built>& chosenPrograms();
