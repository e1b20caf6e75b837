$ slotput
Enter the length of an array: `3
Enter the array: `4 4 5
Enter the integer to be inserted: 
`4
Enter the position in the array for insertion: 
`3
New array
4
4
4
5
[exit 0]
