$ gridecho
Enter the array elements: 
`-2147483648 2147483647 0 0 0 0 0 0 0
The elements of the array are 
	-2147483648	2147483647	0
	0	0	0
	0	0	0
[exit 0]
