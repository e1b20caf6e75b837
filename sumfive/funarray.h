#pragma once

#include <cstdint>

// The sum of a[0] up to and including a[last].  It is kept in 64 bits, so
// the sum of any five ints is exact; in an int it could overflow.
std::int64_t funarray(int* a, int last);
