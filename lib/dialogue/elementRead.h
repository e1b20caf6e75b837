// The element read of the programs that fill an array: the number-th of
// the count integers they need.
#pragma once

// An answer that is not an integer, or input that ends before it, ends the
// program with exit status 1 and a line on standard error naming the
// element, so that nothing is ever computed from unread values.
int readElement(int number, int count);
