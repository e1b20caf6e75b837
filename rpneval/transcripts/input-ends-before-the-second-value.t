$ rpneval
Enter a valid postfix expression `ab-

Enter the value of a`7

Enter the value of b`^D
! rpneval: input ended before the value of b
[exit 1]
