$ slotput
Enter the length of an array: `1
Enter the array: `5
Enter the integer to be inserted: 
`9
Enter the position in the array for insertion: 
`1
New array
9
5
[exit 0]
