// slotadd: reads an array and lists it with one integer added after its
// last element.

#include "Insert_array.h"
#include "Watched.h"
#include "arrayEntry.h"
#include "console.h"
#include "picture.h"

int len = 0;
int num = 0;

namespace {

constexpr int capacity = 10;

}  // namespace

int main()
{
    console::start("slotadd");
    int array[capacity];
    picture::Watch watch(Watched{array, len});
    // One cell stays free for the integer to add.
    len = arrayEntry::enter(array, capacity, 1);
    console::out << "Enter the integer to be inserted: \n";
    SHOW_WAIT("the value to insert");
    num = console::needInt("the value to insert");
    Insert_array insertion;
    insertion.insert(array, len, num);
    return 0;
}
