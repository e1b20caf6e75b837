// sumfive: reads five integers and adds them in a function of its own.

#include "Watched.h"
#include "console.h"
#include "elementRead.h"
#include "funarray.h"
#include "picture.h"

namespace {

constexpr int size = 5;

}  // namespace

// The sum ends the output without a line end; the console layer still
// delivers it when the program ends.
int main()
{
    console::start("sumfive");
    int a[size];
    picture::Watch watch(Watched{a});
    console::out << "Enter the array elements: ";
    for (int i = 0; i < size; ++i)
        a[i] = readElement(i + 1, size);
    console::out << "The sum of array elements are: " << funarray(a, size - 1);
    return 0;
}
