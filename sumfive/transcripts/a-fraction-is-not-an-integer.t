$ sumfive
Enter the array elements: `1.5 2 3 4 5
! sumfive: expected an integer for element 1 of 5
[exit 1]
