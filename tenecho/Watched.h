// What tenecho's picture reads of main: its array.  main names
// it in its watch line and picture.cpp reads it, both from this one
// declaration, so that they cannot disagree and still compile.
#pragma once

struct Watched {
    const int (&a)[10];
};
