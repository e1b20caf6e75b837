// The element read of the programs that fill an array of a fixed size.
#pragma once

// Reads the number-th of the count integers a program needs, one token.
// An answer that is not an integer, or input that ends before it, ends the
// program with exit status 1 and a line on standard error saying which
// element was wanted, so that nothing is ever computed from unread values.
int readElement(int number, int count);
