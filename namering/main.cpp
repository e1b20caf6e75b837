// namering: a ring of names, built, edited and listed from an eight-entry
// menu.

#include "Watched.h"
#include "console.h"
#include "linklist.h"
#include "picture.h"

// select gives 8 at end of input, and an operation that meets the end of
// input leaves the ring as it was, so wherever input ends the program ends
// as entry 8 does.  The records still in the ring stay with the process.
int main()
{
    console::start("namering");
    linklist list;
    picture::Watch watch(Watched{first, rear});
    int choice;
    while ((choice = list.select()) != 8) {
        switch (choice) {
        case 1:
            first = list.create(first);
            break;
        case 2:
            first = list.insert1(first);
            break;
        case 3:
            first = list.insert2(first);
            break;
        case 4:
            first = list.insert3(first);
            break;
        case 5:
            first = list.insert4(first);
            break;
        case 6:
            first = list.delet(first);
            break;
        case 7:
            list.display(first);
            break;
        }
        if (console::ended())
            break;
    }
    console::out << "END";
    return 0;
}
