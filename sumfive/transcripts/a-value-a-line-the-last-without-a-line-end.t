$ sumfive
Enter the array elements: `1
`2
`3
`4
`5^D
The sum of array elements are: 15\c
[exit 0]
