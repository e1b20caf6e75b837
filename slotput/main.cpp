// slotput: reads an array and lists it with one integer inserted at the
// position the user gives, counted from 1.

#include <algorithm>

#include "Insert_array.h"
#include "Watched.h"
#include "arrayEntry.h"
#include "console.h"
#include "picture.h"

int len = 0;
int num = 0;
int pos = 0;

namespace {

constexpr int capacity = 10;

}  // namespace

int main()
{
    console::start("slotput");
    int array[capacity];
    picture::Watch watch(Watched{array, len, pos});
    // One cell stays free for the integer to insert.
    len = arrayEntry::enter(array, capacity, 1);
    console::out << "Enter the integer to be inserted: \n";
    SHOW_WAIT("the value to insert");
    num = console::needInt("the value to insert");
    console::out << "Enter the position in the array for insertion: \n";
    SHOW_WAIT("the position");
    pos = console::needInt("the position");
    // From a count from 1 to a cell index.  Every position below 1 lies as
    // far outside as 0 does, and so the lowest int is never lowered past
    // its range.
    pos = std::max(pos, 0) - 1;
    Insert_array insertion;
    insertion.insert(array, len, pos, num);
    return 0;
}
