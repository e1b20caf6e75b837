$ slotput
Enter the length of an array: `3
Enter the array: `1 2 3
Enter the integer to be inserted: 
`^D
! slotput: input ended before the value to insert
[exit 1]
