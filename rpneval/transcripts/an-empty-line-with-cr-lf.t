$ rpneval
[piped]
`\r
Enter a valid postfix expression \c
! rpneval: the expression is empty
[exit 1]
