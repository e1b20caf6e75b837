$ gridecho
Enter the array elements: 
`1 2 3 4 five
! gridecho: expected an integer for element 5 of 9
[exit 1]
