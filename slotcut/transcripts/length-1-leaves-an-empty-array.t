$ slotcut
Enter the length of an array: `1
Enter the array: `5
Enter the position in the array for insertion: 
`1
New array
[exit 0]
