// The array entry dialogue that opens the four array editing programs: the
// length, then that many elements, into an array of a fixed capacity.
#pragma once

namespace arrayEntry {

// Asks for the length and the elements, fills cells 0 to length - 1 and
// returns the length; a length below 0 reads nothing and counts as 0.  The
// program keeps `spare` cells of its `capacity` free for what it adds, so
// a length above capacity - spare is refused before any element is asked
// for.
int enter(int* array, int capacity, int spare);

}  // namespace arrayEntry
