/*
 * Stores one value just past the elements in place, then prints them all.
 */
#include "Insert_array.h"

#include "StepLocals.h"
#include "console.h"

int i = 0;

void Insert_array::insert(int* array, int n, int value)
{
    SHOW_CALL(array, n, value);
    array[n] = value;
    SHOW_STEP("{value} goes into array[{n}], after the last element", n, value);
    console::out << "New array\n";
    // Includes cell n: for n = 2, three lines.
    for (i = 0; i <= n; i++)
        console::out << array[i] << '\n';
}
