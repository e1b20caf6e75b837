$ slotput
[piped]
`3\r
`1 2 3\r
`9\r
`2\r
Enter the length of an array: Enter the array: Enter the integer to be inserted: 
Enter the position in the array for insertion: 
New array
1
9
2
3
[exit 0]
