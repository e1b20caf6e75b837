/*
 * Reads a length and then that many integers into the caller's array; each number comes through
 * answer(), which returns only with an integer in hand and otherwise ends the program through
 * console::fail.
 */
#include "arrayentry.h"

#include <algorithm>
#include <iostream>

#include "console.h"

namespace arrayentry {

int enter(int* array, int capacity, int spare)
{
    // With capacity 100 and spare 1, a length of 99 passes and 100 is refused.
    const int longest = capacity - spare;
    std::cout << "Enter the length of an array: ";
    int length = answer("the length");
    // Refused at once, so that no element is typed in vain.
    if (length > longest)
        console::fail("the length must be from 0 to " + std::to_string(longest));
    std::cout << "Enter the array: ";
    for (int cell = 0; cell < length; ++cell)
        array[cell] = answer("element " + std::to_string(cell + 1) + " of " + std::to_string(length));
    return std::max(length, 0);
}

int answer(const std::string& what)
{
    int value = 0;
    console::Read read = console::readInt(value);
    if (read == console::Read::notNumber)
        console::fail("expected an integer for " + what);
    if (read == console::Read::end)
        console::fail("input ended before " + what);
    return value;
}

}  // namespace arrayentry
