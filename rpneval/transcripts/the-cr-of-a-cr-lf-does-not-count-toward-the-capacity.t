$ rpneval
[piped]
`ab+c+d+e+f+g+h+i+j+k\r
`1\r
`2\r
`3\r
`4\r
`5\r
`6\r
`7\r
`8\r
`9\r
`10\r
`11\r
Enter a valid postfix expression 
Enter the value of a
Enter the value of b
Enter the value of c
Enter the value of d
Enter the value of e
Enter the value of f
Enter the value of g
Enter the value of h
Enter the value of i
Enter the value of j
Enter the value of kThe result= 11\c
[exit 0]
