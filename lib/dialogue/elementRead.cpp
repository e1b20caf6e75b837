/*
 * Reads one integer of an array, announcing its place before waiting for it.
 */
#include "elementRead.h"

#include <string>

#include "console.h"
#include "elementReading.h"

int readElement(int number, int count)
{
    SHOW_CALL(number, count);
    // Comes before the wait because readingNow works from this step's locals: number 3 means 2
    // cells filled.
    SHOW_STEP("element {number} of {count} is read next", number, count);
    SHOW_WAIT("element {number} of {count}", number, count);
    return console::needInt("element " + std::to_string(number) + " of " + std::to_string(count));
}
