// pilefixed: a stack of at most ten integers in an array, driven by the
// stack menu and its continue question.

#include "Watched.h"
#include "console.h"
#include "picture.h"
#include "stack.h"
#include "stackDialogue.h"

int main()
{
    console::start("pilefixed");
    stack s;
    picture::Watch watch(Watched{s});
    stackDialogue::run(s, &stack::traverse);
    return 0;
}
