$ sumfive
Enter the array elements: `10
`20
`30
`40
`50
The sum of array elements are: 150\c
[exit 0]
