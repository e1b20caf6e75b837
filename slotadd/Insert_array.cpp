#include "Insert_array.h"

#include <iostream>

#include "StepLocals.h"

int i = 0;

void Insert_array::insert(int* array, int n, int value)
{
    SHOW_CALL(array, n, value);
    array[n] = value;
    SHOW_STEP("{value} goes into array[{n}], after the last element", n, value);
    std::cout << "New array\n";
    for (i = 0; i <= n; i++)
        std::cout << array[i] << '\n';
}
