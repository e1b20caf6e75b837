$ slotput
Enter the length of an array: `3
Enter the array: `1 2 3
Enter the integer to be inserted: 
`9
Enter the position in the array for insertion: 
`0
Insertion outside the array New array
1
2
3
[exit 0]
