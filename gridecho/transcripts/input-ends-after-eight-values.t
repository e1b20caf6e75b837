$ gridecho
Enter the array elements: 
`1 2 3
`4 5 6
`7 8
`^D
! gridecho: input ended before element 9 of 9
[exit 1]
