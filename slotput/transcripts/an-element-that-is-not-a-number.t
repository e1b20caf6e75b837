$ slotput
Enter the length of an array: `3
Enter the array: `1 2x 3
! slotput: expected an integer for element 2 of 3
[exit 1]
