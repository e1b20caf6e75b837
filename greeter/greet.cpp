/*
 * Each text is shown as a step just before it is printed.
 */
#include "greet.h"

#include <iostream>

#include "pictureStep.h"

void greet(const char* const (&texts)[3])
{
    for (const char* text : texts) {
        SHOW_STEP("{text} is printed", text);
        std::cout << text;
    }
}
