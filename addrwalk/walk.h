#pragma once

// Walks a pointer over the first `size` elements of a, from the first,
// and prints each one's address and value on a line of its own.
void walk(const int* a, int size);
