$ slotcut
Enter the length of an array: `4
Enter the array: `5
`^D
! slotcut: input ended before element 2 of 4
[exit 1]
