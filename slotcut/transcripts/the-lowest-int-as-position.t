$ slotcut
Enter the length of an array: `4
Enter the array: `5 6 7 8
Enter the position in the array for insertion: 
`-2147483648
Deletion outside the array New array
5
6
7
8
[exit 0]
