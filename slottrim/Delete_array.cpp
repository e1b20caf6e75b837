#include "Delete_array.h"

#include <iostream>

int i = 0;

// The given signature takes the array as int*, though nothing moves here.
// cppcheck-suppress constParameter
void Delete_array::delete_array(int* array, int n)
{
    std::cout << "New array\n";
    for (i = 0; i < n - 1; i++)
        std::cout << array[i] << '\n';
}
