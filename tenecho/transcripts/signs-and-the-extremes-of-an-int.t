$ tenecho
Enter the array: `-3 +4 -2147483648 2147483647 0 0 0 0 0 -0
The entered array is-3
4
-2147483648
2147483647
0
0
0
0
0
0
[exit 0]
