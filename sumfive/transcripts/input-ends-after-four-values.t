$ sumfive
Enter the array elements: `1 2 3 4
`^D
! sumfive: input ended before element 5 of 5
[exit 1]
