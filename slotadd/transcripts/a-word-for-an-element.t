$ slotadd
Enter the length of an array: `3
Enter the array: `1 x
! slotadd: expected an integer for element 2 of 3
[exit 1]
