$ slotadd
Enter the length of an array: `2 1 2 9^DEnter the array: Enter the integer to be inserted: 
New array
1
2
9
[exit 0]
