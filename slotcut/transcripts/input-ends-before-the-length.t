$ slotcut
Enter the length of an array: `^D
! slotcut: input ended before the length
[exit 1]
