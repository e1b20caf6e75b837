// slotcut: reads an array and lists it without the element at the position
// the user gives, counted from 1.

#include <algorithm>

#include "Delete_array.h"
#include "Watched.h"
#include "arrayEntry.h"
#include "console.h"
#include "picture.h"

int len = 0;
int pos = 0;

namespace {

constexpr int capacity = 100;

}  // namespace

int main()
{
    console::start("slotcut");
    int array[capacity];
    picture::Watch watch(Watched{array, len, pos});
    len = arrayEntry::enter(array, capacity, 0);
    // Scripts expect this prompt word for word, "insertion" and all.
    console::out << "Enter the position in the array for insertion: \n";
    SHOW_WAIT("the position");
    pos = console::needInt("the position");
    // From a count from 1 to a cell index.  Every position below 1 lies as
    // far outside as 0 does, and so the lowest int is never lowered past
    // its range.
    pos = std::max(pos, 0) - 1;
    Delete_array deletion;
    deletion.delete_array(array, len, pos);
    return 0;
}
