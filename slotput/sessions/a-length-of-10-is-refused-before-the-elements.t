$ slotput
Enter the length of an array: `10
! slotput: the length must be from 0 to 9
[exit 1]
