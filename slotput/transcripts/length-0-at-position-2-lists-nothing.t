$ slotput
Enter the length of an array: `0
Enter the array: Enter the integer to be inserted: 
`9
Enter the position in the array for insertion: 
`2
Insertion outside the array New array
[exit 0]
