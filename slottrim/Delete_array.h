#pragma once

// The loop counter delete_array uses for its listing.
extern int i;

// Deletes from an array of ints that main holds; the class holds nothing.
class Delete_array {
public:
    // Lists the first n - 1 of the n elements as the new array: the last
    // one is dropped, and nothing moves.
    void delete_array(int* array, int n);
};
