$ rpneval
Enter a valid postfix expression `abcdefghijklmnopqrstuvwxyz
! rpneval: the expression is longer than 20 characters
[exit 1]
