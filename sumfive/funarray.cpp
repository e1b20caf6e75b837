#include "funarray.h"

std::int64_t funarray(int* a, int last)
{
    std::int64_t sum = 0;
    for (int i = 0; i <= last; ++i)
        sum += a[i];
    return sum;
}
