$ rpneval
Enter a valid postfix expression `++++++++++++++++++++++++++++++^D
! rpneval: the expression is longer than 20 characters
[exit 1]
