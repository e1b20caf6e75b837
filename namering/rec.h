#pragma once

// One record of the ring: a name and the record that follows it.
struct rec {
    char name[80];  // at most 79 characters and the terminating zero
    rec* link;      // never null while the record is in the ring
};
