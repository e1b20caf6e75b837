$ gridecho
Enter the array elements: 
`1 2 3 4 five 6 7 8 9
! gridecho: expected an integer for element 5 of 9
[exit 1]
