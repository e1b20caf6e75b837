$ sumfive
Enter the array elements: `1 2
`^D
! sumfive: input ended before element 3 of 5
[exit 1]
