$ slotadd
Enter the length of an array: `3
Enter the array: `1 2 3
Enter the integer to be inserted: 
`9
New array
1
2
3
9
[exit 0]
