// What rpneval's picture reads of main: the expression, the letters' values, how many are asked for, and the stack.
// main names it in its watch line and picture.cpp reads it, both from this one declaration, so that they cannot
// disagree and still compile.
#pragma once

#include <cstddef>

#include "example.h"

struct Watched {
    const char (&expression)[21];
    const float (&values)[20];
    const std::size_t& asked;
    const example& stack;
};
