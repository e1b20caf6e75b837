#include "greet.h"

#include <iostream>

#include "StepLocals.h"

void greet(const char* const (&texts)[3])
{
    SHOW_CALL(texts);
    for (const char* text : texts) {
        SHOW_STEP("{text} is printed", text);
        std::cout << text;
    }
}
