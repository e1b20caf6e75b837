// gridecho: reads a 3 x 3 grid of integers row by row and prints it back
// as a table, a tab before each value.

#include <iostream>

#include "Watched.h"
#include "console.h"
#include "elementRead.h"
#include "picture.h"

namespace {

constexpr int rows = 3;
constexpr int columns = 3;

}  // namespace

int main()
{
    console::start("gridecho");
    int a[rows][columns];
    picture::Watch watch(Watched{a});
    std::cout << "Enter the array elements: \n";
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            a[i][j] = readElement(i * columns + j + 1, rows * columns);
    std::cout << "The elements of the array are \n";
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j)
            std::cout << '\t' << a[i][j];
        std::cout << '\n';
    }
    return 0;
}
