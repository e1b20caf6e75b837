$ rpneval
Enter a valid postfix expression `^D
! rpneval: input ended before the expression
[exit 1]
