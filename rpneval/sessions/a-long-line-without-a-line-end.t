$ rpneval
Enter a valid postfix expression `++++++++++++++++++++++++++++++^D\c
! rpneval: the expression is longer than 20 characters
[exit 1]
