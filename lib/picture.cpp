#include "picture.h"

#include <cstdlib>

namespace picture {
namespace {

bool watching = false;

// Never destroyed: the page may ask for the last picture once the
// program's statics are gone.
std::string& last()
{
    static auto* text = new std::string;
    return *text;
}

// A program that ends with std::exit never leaves main, so its locals are
// still in place: the picture is taken as they stand, before any later
// exit step can ask for it.
void takeAtExit()
{
    if (watching) {
        last() = describeWatched(false);
        watching = false;
    }
}

}  // namespace

std::string describe()
{
    return watching ? describeWatched(false) : last();
}

void Watch::start()
{
    static bool atExit = false;
    if (!atExit)
        atExit = std::atexit(takeAtExit) == 0;
    watching = true;
}

// The structure is still whole here: main's locals named before the watch
// are destroyed after it.
Watch::~Watch()
{
    last() = describeWatched(true);
    watching = false;
}

}  // namespace picture
