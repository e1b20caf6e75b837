// tenecho: reads ten integers and prints them back, one a line.

#include "Watched.h"
#include "console.h"
#include "elementRead.h"
#include "picture.h"

namespace {

constexpr int size = 10;

}  // namespace

// The heading has no line end of its own, so the first value stands on
// its line.
int main()
{
    console::start("tenecho");
    int a[size];
    picture::Watch watch(Watched{a});
    console::out << "Enter the array: ";
    for (int i = 0; i < size; ++i)
        a[i] = readElement(i + 1, size);
    console::out << "The entered array is";
    for (int i = 0; i < size; ++i)
        console::out << a[i] << '\n';
    return 0;
}
