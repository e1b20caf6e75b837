// A verdict recomputed from what a learner answered.
#pragma once

#include <string>

struct Judgement {
    bool right = false;
    std::string mistake;  // a named mistake, "" where none is named
};
