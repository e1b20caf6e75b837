// pilechain: a stack of integers in linked nodes, without a size limit,
// driven by the stack menu and its continue question.

#include "Watched.h"
#include "console.h"
#include "picture.h"
#include "stack.h"
#include "stackDialogue.h"

// Nodes still held at the end are left to the end of the process.
int main()
{
    console::start("pilechain");
    stack s;
    picture::Watch watch(Watched{start});
    stackDialogue::run(s, &stack::display);
    return 0;
}
