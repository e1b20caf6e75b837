// slottrim: reads an array and lists it without its last element.

#include "Delete_array.h"
#include "Watched.h"
#include "arrayEntry.h"
#include "console.h"
#include "picture.h"

int len = 0;

namespace {

constexpr int capacity = 100;

}  // namespace

int main()
{
    console::start("slottrim");
    int array[capacity];
    picture::Watch watch(Watched{array, len});
    len = arrayEntry::enter(array, capacity, 0);
    console::out << "Deleting the element at the last position in the array: \n";
    Delete_array deletion;
    deletion.delete_array(array, len);
    return 0;
}
