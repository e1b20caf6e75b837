$ slotput
Enter the length of an array: `^D\c
! slotput: input ended before the length
[exit 1]
