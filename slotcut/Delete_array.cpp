/*
 * Shifts later elements over the deleted one in the caller's array, then prints those that remain.
 */
#include "Delete_array.h"

#include "StepLocals.h"
#include "console.h"

int i = 0;

void Delete_array::delete_array(int* array, int n, int k)
{
    SHOW_CALL(array, n, k);
    int count = n;
    if (k < 0 || k >= n) {
        console::out << "Deletion outside the array ";
    } else {
        // Comes before the loop, which can overwrite array[k].
        SHOW_STEP("{array[k]} in array[{k}] is deleted", k, array[k]);
        // Upwards, so that each element moves down before the one above it.
        for (i = k; i < n - 1; i++) {
            array[i] = array[i + 1];
            SHOW_STEP("{array[i]} moves down into array[{i}]", i, array[i]);
        }
        // 5 6 7 8 with k = 1 is now 5 7 8 8; count 3 drops the leftover 8.
        count = n - 1;
    }
    console::out << "New array\n";
    for (i = 0; i < count; i++)
        console::out << array[i] << '\n';
}
