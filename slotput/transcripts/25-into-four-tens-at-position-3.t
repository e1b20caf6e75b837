$ slotput
Enter the length of an array: `4
Enter the array: `10 20 30 40
Enter the integer to be inserted: 
`25
Enter the position in the array for insertion: 
`3
New array
10
20
25
30
40
[exit 0]
