/*
 * Marks each step before printing its line, while p still points at that element.
 */
#include "walk.h"

#include "StepLocals.h"
#include "console.h"

void walk(const int* a, int size)
{
    SHOW_CALL(a, size);
    const int* p = a;
    for (int i = 0; i < size; ++i) {
        SHOW_STEP("p points at {p}", p);
        console::out << "ADDRESS= " << p << "\tELEMENT= " << *p << '\n';
        ++p;
    }
}
