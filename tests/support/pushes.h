// What is typed at either stack program to push the values from..to, each
// pass answered with Y.
#pragma once

#include <string>

inline std::string pushes(int from, int to)
{
    std::string typed;
    for (int value = from; value <= to; ++value)
        typed += "1\n" + std::to_string(value) + "\nY\n";
    return typed;
}
