$ slotadd
Enter the length of an array: `2
Enter the array: `4 5
Enter the integer to be inserted: 
`6
New array
4
5
6
[exit 0]
