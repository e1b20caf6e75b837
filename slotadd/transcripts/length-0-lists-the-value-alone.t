$ slotadd
Enter the length of an array: `0
Enter the array: Enter the integer to be inserted: 
`9
New array
9
[exit 0]
