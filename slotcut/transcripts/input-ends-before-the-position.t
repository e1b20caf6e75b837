$ slotcut
Enter the length of an array: `4
Enter the array: `5 6 7 8
Enter the position in the array for insertion: 
`^D
! slotcut: input ended before the position
[exit 1]
