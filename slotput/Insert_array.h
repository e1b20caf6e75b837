#pragma once

// The loop counter insert uses for its moves and its listing.
extern int i;

// Inserts into an array of ints that main holds; the class holds nothing.
class Insert_array {
public:
    // Makes room at cell k among the first n cells, stores value there and
    // lists the new array of n + 1 elements; cell n must lie in the array.
    // For k outside 0 to n nothing is stored: the array is listed as it
    // stands, after a message.
    void insert(int* array, int n, int k, int value);
};
