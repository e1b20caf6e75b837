$ rpneval
[piped]
`ab-
`7
`2
`nonsense
Enter a valid postfix expression 
Enter the value of a
Enter the value of bThe result= 5\c
[exit 0]
