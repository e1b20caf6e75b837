$ tenecho
Enter the array: `^D
! tenecho: input ended before element 1 of 10
[exit 1]
