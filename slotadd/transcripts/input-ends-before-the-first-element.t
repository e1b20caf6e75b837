$ slotadd
Enter the length of an array: `3
Enter the array: `^D
! slotadd: input ended before element 1 of 3
[exit 1]
