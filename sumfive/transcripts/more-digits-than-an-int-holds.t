$ sumfive
Enter the array elements: `1 2 3 4 99999999999
! sumfive: element 5 of 5 is out of range (-2147483648 to 2147483647)
[exit 1]
