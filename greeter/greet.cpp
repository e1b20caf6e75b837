/*
 * Marks each text before writing it, so the mark precedes its output.
 */
#include "greet.h"

#include "StepLocals.h"
#include "console.h"

void greet(const char* const (&texts)[3])
{
    SHOW_CALL(texts);
    for (const char* text : texts) {
        SHOW_STEP("{text} is printed", text);
        console::out << text;
    }
}
