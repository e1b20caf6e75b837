// What slottrim's picture reads of main: the array and its length.  main names
// it in its watch line and picture.cpp reads it, both from this one
// declaration, so that they cannot disagree and still compile.
#pragma once

struct Watched {
    const int (&array)[100];
    const int& length;
};
