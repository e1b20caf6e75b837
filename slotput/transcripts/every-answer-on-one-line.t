$ slotput
[piped]
`3 1 2 3 9 2^DEnter the length of an array: Enter the array: Enter the integer to be inserted: 
Enter the position in the array for insertion: 
New array
1
9
2
3
[exit 0]
