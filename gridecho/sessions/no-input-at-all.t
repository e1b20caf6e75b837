$ gridecho
Enter the array elements: 
`^D\c
! gridecho: input ended before element 1 of 9
[exit 1]
