$ slotput
Enter the length of an array: `3
Enter the array: `1 2 3
Enter the integer to be inserted: 
`9.5
! slotput: expected an integer for the value to insert
[exit 1]
