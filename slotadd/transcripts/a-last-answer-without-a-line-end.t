$ slotadd
[piped]
`2 1 2 9^DEnter the length of an array: Enter the array: Enter the integer to be inserted: 
New array
1
2
9
[exit 0]
