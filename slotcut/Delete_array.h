#pragma once

// The loop counter delete_array uses for its moves and its listing.
extern int i;

// Deletes from an array of ints that main holds; the class holds nothing.
class Delete_array {
public:
    // Removes the element at cell k of the first n cells, closing the gap,
    // and lists the new array of n - 1 elements.  For k outside 0 to n - 1
    // nothing is removed: the array is listed as it stands, after a
    // message.
    void delete_array(int* array, int n, int k);
};
