$ slotcut
Enter the length of an array: `101
! slotcut: the length must be from 0 to 100
[exit 1]
