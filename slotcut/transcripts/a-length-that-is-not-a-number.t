$ slotcut
Enter the length of an array: `four
! slotcut: expected an integer for the length
[exit 1]
