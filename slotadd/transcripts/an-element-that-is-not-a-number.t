$ slotadd
Enter the length of an array: `3
Enter the array: `1 2 three
! slotadd: expected an integer for element 3 of 3
[exit 1]
