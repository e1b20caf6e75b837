$ slotcut
Enter the length of an array: `4
Enter the array: `7 8 7 9
Enter the position in the array for insertion: 
`3
New array
7
8
9
[exit 0]
