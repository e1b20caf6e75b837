#include "Delete_array.h"

#include <iostream>

#include "StepLocals.h"

int i = 0;

// The given signature takes the array as int*, though nothing moves here.
// cppcheck-suppress constParameter
void Delete_array::delete_array(int* array, int n)
{
    SHOW_CALL(array, n);
    std::cout << "New array\n";
    for (i = 0; i < n - 1; i++) {
        std::cout << array[i] << '\n';
        SHOW_STEP("{array[i]} in array[{i}] stays in the new array", i, array[i]);
    }
}
