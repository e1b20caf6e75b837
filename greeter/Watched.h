// What greeter's picture reads of main: its three texts.  main names
// it in its watch line and picture.cpp reads it, both from this one
// declaration, so that they cannot disagree and still compile.
#pragma once

struct Watched {
    const char* const (&texts)[3];
};
