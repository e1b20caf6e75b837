$ rpneval
Enter a valid postfix expression `^D\c
! rpneval: input ended before the expression
[exit 1]
