$ sumfive
Enter the array elements: `2147483648 2 3 4 5
! sumfive: element 1 of 5 is out of range (-2147483648 to 2147483647)
[exit 1]
