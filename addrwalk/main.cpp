// addrwalk: walks a pointer over six integers and prints each one's
// address and value.  The addresses step by the size of an int.

#include <iostream>

#include "Watched.h"
#include "console.h"
#include "picture.h"

namespace {

constexpr int size = 6;

}  // namespace

int main()
{
    console::start("addrwalk");
    int a[size] = {10, 20, 30, 40, 50, 60};
    picture::Watch watch(Watched{a});
    int* p = a;
    for (int i = 0; i < size; ++i) {
        std::cout << "ADDRESS= " << p << "\tELEMENT= " << *p << '\n';
        ++p;
    }
    return 0;
}
