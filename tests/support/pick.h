// One element of a list, chosen at random.
#pragma once

#include <cstddef>
#include <random>
#include <vector>

template <typename T>
const T& pick(const std::vector<T>& from, std::mt19937& random)
{
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}
