$ gridecho
Enter the array elements: 
`-1 0 +5
`2147483647 -2147483648 007
`-0 10 -10
The elements of the array are 
	-1	0	5
	2147483647	-2147483648	7
	0	10	-10
[exit 0]
