$ slotcut
[piped]
`4\r
`5 6 7 8\r
`2^DEnter the length of an array: Enter the array: Enter the position in the array for insertion: 
New array
5
7
8
[exit 0]
