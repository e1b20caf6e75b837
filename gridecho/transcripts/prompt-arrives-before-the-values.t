$ gridecho
Enter the array elements: 
`1 2 3
`4 5 6
`7 8 9
The elements of the array are 
	1	2	3
	4	5	6
	7	8	9
[exit 0]
