$ sumfive
Enter the array elements: `1 2
`3 4 5
The sum of array elements are: 15\c
[exit 0]
