$ rpneval
[piped]
`ab-\r
`7\r
`2\r
Enter a valid postfix expression 
Enter the value of a
Enter the value of bThe result= 5\c
[exit 0]
