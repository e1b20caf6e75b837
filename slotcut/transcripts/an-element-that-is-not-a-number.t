$ slotcut
Enter the length of an array: `4
Enter the array: `-5 6 +7 0x8
! slotcut: expected an integer for element 4 of 4
[exit 1]
