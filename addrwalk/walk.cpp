/*
 * Shows p as a step, found by name in picture.cpp, before printing each element.
 */
#include "walk.h"

#include <iostream>

#include "pictureStep.h"

void walk(const int* a, int size)
{
    const int* p = a;
    for (int i = 0; i < size; ++i) {
        SHOW_STEP("p points at {*p}", p, *p);
        std::cout << "ADDRESS= " << p << "\tELEMENT= " << *p << '\n';
        ++p;
    }
}
