$ tenecho
Enter the array: `1 2 3 4 5 6 7 8 9
`^D
! tenecho: input ended before element 10 of 10
[exit 1]
