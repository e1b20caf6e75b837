$ tenecho
Enter the array: `1 2 3 4 5 6 7 8 9 ten
! tenecho: expected an integer for element 10 of 10
[exit 1]
