$ slotcut
Enter the length of an array: `^D\c
! slotcut: input ended before the length
[exit 1]
