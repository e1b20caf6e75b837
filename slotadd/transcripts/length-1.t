$ slotadd
Enter the length of an array: `1
Enter the array: `5
Enter the integer to be inserted: 
`9
New array
5
9
[exit 0]
