$ slotcut
Enter the length of an array: `101
! slotcut: the length must be at most 100
[exit 1]
