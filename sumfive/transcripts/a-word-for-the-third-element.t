$ sumfive
Enter the array elements: `1 2 three
! sumfive: expected an integer for element 3 of 5
[exit 1]
