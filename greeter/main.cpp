// greeter: prints the three texts of a table, run together.

#include <iostream>

#include "Watched.h"
#include "console.h"
#include "picture.h"

// No line end follows the last text; the console layer still delivers the
// output when the program ends.
int main()
{
    console::start("greeter");
    const char* const texts[] = {"Hello!", "How are", "you"};
    picture::Watch watch(Watched{texts});
    for (const char* text : texts)
        std::cout << text;
    return 0;
}
