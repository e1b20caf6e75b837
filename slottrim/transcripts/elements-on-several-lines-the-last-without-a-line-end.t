$ slottrim
Enter the length of an array: `3
Enter the array: `1
`2
`3^D
Deleting the element at the last position in the array: 
New array
1
2
[exit 0]
