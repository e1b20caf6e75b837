/*
 * Asks for a length, checks it against the room the array has, then fills the cells in order with
 * one readElement call each.
 */
#include "arrayEntry.h"

#include <algorithm>
#include <string>

#include "console.h"
#include "elementRead.h"
#include "pictureStep.h"

namespace arrayEntry {

int enter(int* array, int capacity, int spare)
{
    SHOW_CALL(array, capacity, spare);
    const int longest = capacity - spare;
    console::out << "Enter the length of an array: ";
    SHOW_WAIT("the length of the array");
    int length = console::needInt("the length");
    // Refused at once, so that no element is typed in vain.
    if (length > longest)
        console::fail("the length must be at most " + std::to_string(longest));
    console::out << "Enter the array: ";
    for (int cell = 0; cell < length; ++cell)
        array[cell] = readElement(cell + 1, length);
    // A length of -3 passes the upper check and skips the loop, so it is raised to 0 here.
    return std::max(length, 0);
}

}  // namespace arrayEntry
