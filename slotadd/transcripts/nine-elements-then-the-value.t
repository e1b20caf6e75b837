$ slotadd
Enter the length of an array: `9
Enter the array: `1 2 3 4 5 6 7 8 9
Enter the integer to be inserted: 
`10
New array
1
2
3
4
5
6
7
8
9
10
[exit 0]
