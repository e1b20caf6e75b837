#include "Delete_array.h"

#include "StepLocals.h"
#include "console.h"

int i = 0;

// The given signature takes the array as int*, though nothing moves here.
// cppcheck-suppress constParameter
void Delete_array::delete_array(int* array, int n)
{
    SHOW_CALL(array, n);
    console::out << "New array\n";
    for (i = 0; i < n - 1; i++) {
        console::out << array[i] << '\n';
        SHOW_STEP("{array[i]} in array[{i}] stays in the new array", i, array[i]);
    }
}
