$ slotput
Enter the length of an array: `^D
! slotput: input ended before the length
[exit 1]
