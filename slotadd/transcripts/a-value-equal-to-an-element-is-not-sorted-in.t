$ slotadd
Enter the length of an array: `3
Enter the array: `5 1 3
Enter the integer to be inserted: 
`1
New array
5
1
3
1
[exit 0]
