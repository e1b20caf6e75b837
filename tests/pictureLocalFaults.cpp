// A step mark as a class holds it, with the faults a rename or a retype
// in the class would bring: each fault must stop the pictured build.
#include "pictureStep.h"

STEP_LOCAL(k, int);

int shift(int* array, int n)
{
#if defined(ANOTHER_TYPE)
    long k = n;
#else
    int k = n;
#endif
    array[k] = 0;
#if defined(UNDECLARED)
    int j = k;
    SHOW_STEP("cell {j} is cleared", j);
#else
    SHOW_STEP("cell {k} is cleared", k);
#endif
    return static_cast<int>(k);
}
