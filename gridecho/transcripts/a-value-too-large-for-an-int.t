$ gridecho
Enter the array elements: 
`1 2 3 4 5 6 7 8 2147483648
! gridecho: element 9 of 9 is out of range (-2147483648 to 2147483647)
[exit 1]
