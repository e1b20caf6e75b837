$ slotcut
Enter the length of an array: `0
Enter the array: Enter the position in the array for insertion: 
`1
Deletion outside the array New array
[exit 0]
