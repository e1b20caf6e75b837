$ slotput
Enter the length of an array: `3
Enter the array: `1 2
`^D
! slotput: input ended before element 3 of 3
[exit 1]
