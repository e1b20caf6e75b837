#pragma once

#include "rec.h"

// The first and the last record of the ring; both null when it is empty.
// The last record links back to the first.
extern rec* first;
extern rec* rear;

// The ring operations.  Each takes the current first record and returns
// the first record after it has done its work; the caller stores that in
// first.  The operations set rear themselves.  A name is read as one token;
// where input ends before an operation has all it needs, the ring is left
// as it was.
class linklist {
public:
    linklist();

    int select();
    rec* create(rec* start);
    rec* insert1(rec* start);
    rec* insert2(rec* start);
    rec* insert3(rec* start);
    rec* insert4(rec* start);
    rec* delet(rec* start);
    rec* display(rec* start);
};
