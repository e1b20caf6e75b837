#pragma once

// The loop counter insert uses for its listing.
extern int i;

// Appends to an array of ints that main holds; the class holds nothing.
class Insert_array {
public:
    // Stores value in cell n, after the last of the n elements, and lists
    // the new array of n + 1 elements; cell n must lie in the array.
    void insert(int* array, int n, int value);
};
