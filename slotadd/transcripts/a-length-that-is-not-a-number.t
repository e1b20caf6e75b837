$ slotadd
Enter the length of an array: `3.0
! slotadd: expected an integer for the length
[exit 1]
