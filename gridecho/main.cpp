// gridecho: reads a 3 x 3 grid of integers row by row and prints it back
// as a table, a tab before each value.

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
    console::out << "Enter the array elements: \n";
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            a[i][j] = readElement(i * columns + j + 1, rows * columns);
    console::out << "The elements of the array are \n";
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j)
            console::out << '\t' << a[i][j];
        console::out << '\n';
    }
    return 0;
}
