$ slotput
Enter the length of an array: `3
Enter the array: `3 2 1
Enter the integer to be inserted: 
`2
Enter the position in the array for insertion: 
`1
New array
2
3
2
1
[exit 0]
