#include "Insert_array.h"

#include "StepLocals.h"
#include "console.h"

int i = 0;

void Insert_array::insert(int* array, int n, int k, int value)
{
    SHOW_CALL(array, n, k, value);
    int count = n;
    if (k < 0 || k > n) {
        console::out << "Insertion outside the array ";
    } else {
        // From the last element down, so that none is overwritten before it
        // has moved.
        for (i = n; i > k; i--) {
            array[i] = array[i - 1];
            SHOW_STEP("{array[i]} moves up into array[{i}]", i, array[i]);
        }
        array[k] = value;
        SHOW_STEP("{value} goes into array[{k}]", k, value);
        count = n + 1;
    }
    console::out << "New array\n";
    for (i = 0; i < count; i++)
        console::out << array[i] << '\n';
}
