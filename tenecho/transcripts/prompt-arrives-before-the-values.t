$ tenecho
Enter the array: `1 2 3 4 5
`6 7 8 9 10
The entered array is1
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
