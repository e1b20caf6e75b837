$ tenecho
Enter the array: `1 2 3
`^D
! tenecho: input ended before element 4 of 10
[exit 1]
