$ gridecho
Enter the array elements: 
`^D
! gridecho: input ended before element 1 of 9
[exit 1]
