$ rpneval
[piped]
`ab+c+d+e+f+g+h+i+j+k+\r
Enter a valid postfix expression \c
! rpneval: the expression is longer than 20 characters
[exit 1]
