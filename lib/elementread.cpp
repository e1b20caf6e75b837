/*
 * Reads one integer through console::needInt, naming the element for its messages.
 */
#include "elementread.h"

#include <string>

#include "console.h"

int readElement(int number, int count)
{
    return console::needInt("element " + std::to_string(number) + " of " + std::to_string(count));
}
