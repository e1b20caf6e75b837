$ slotput
Enter the length of an array: `9
Enter the array: `1 2 3 4 5 6 7 8 9
Enter the integer to be inserted: 
`0
Enter the position in the array for insertion: 
`11
Insertion outside the array New array
1
2
3
4
5
6
7
8
9
[exit 0]
