$ rpneval
Enter a valid postfix expression `abcdefghijk
! rpneval: the expression would hold more than ten values at once
[exit 1]
