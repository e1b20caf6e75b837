$ sumfive
Enter the array elements: `^D
! sumfive: input ended before element 1 of 5
[exit 1]
