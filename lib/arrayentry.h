// The array entry dialogue that opens the four array editing programs: the
// length, then that many elements, into an array of a fixed capacity.
//
// Every answer those programs read goes through answer(), so an answer that
// is not an integer, or input that ends too early, ends all four the same
// way: one line on standard error saying what was expected, exit status 1.
#pragma once

#include <string>

namespace arrayentry {

// Asks for the length and the elements, fills cells 0 to length - 1 and
// returns the length; a length below 0 reads nothing and counts as 0.  The
// program keeps `spare` cells of its `capacity` free for what it adds, so
// a length above capacity - spare is refused before any element is asked
// for.
int enter(int* array, int capacity, int spare);

// One integer answer; `what` names it in the message when there is none.
int answer(const std::string& what);

}  // namespace arrayentry
