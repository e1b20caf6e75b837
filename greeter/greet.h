#pragma once

// Prints the texts of the table in order, with nothing between them and
// no line end.
void greet(const char* const (&texts)[3]);
