$ slotput
Enter the length of an array: `-1
Enter the array: Enter the integer to be inserted: 
`5
Enter the position in the array for insertion: 
`1
New array
5
[exit 0]
