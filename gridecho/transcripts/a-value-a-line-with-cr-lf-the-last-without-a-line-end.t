$ gridecho
[piped]
`1\r
`2\r
`3\r
`4\r
`5\r
`6\r
`7\r
`8\r
`9^DEnter the array elements: 
The elements of the array are 
	1	2	3
	4	5	6
	7	8	9
[exit 0]
