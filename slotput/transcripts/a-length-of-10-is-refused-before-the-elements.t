$ slotput
Enter the length of an array: `10
! slotput: the length must be at most 9
[exit 1]
