#include "elementread.h"

#include <string>

#include "console.h"

namespace {

std::string element(int number, int count)
{
    return "element " + std::to_string(number) + " of " + std::to_string(count);
}

}  // namespace

int readElement(int number, int count)
{
    int value = 0;
    console::Read read = console::readInt(value);
    if (read == console::Read::notNumber)
        console::fail(element(number, count) + " is not an integer");
    if (read == console::Read::end)
        console::fail("input ended before " + element(number, count));
    return value;
}
