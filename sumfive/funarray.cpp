#include "funarray.h"

#include "StepLocals.h"

// The given signature takes the array as int*.
// cppcheck-suppress constParameter
std::int64_t funarray(int* a, int last)  // NOLINT(readability-non-const-parameter)
{
    SHOW_CALL(a, last);
    std::int64_t sum = 0;
    for (int i = 0; i <= last; ++i) {
        sum += a[i];
        SHOW_STEP("{a[i]} is added: the sum is {sum}", i, a[i], sum);
    }
    return sum;
}
