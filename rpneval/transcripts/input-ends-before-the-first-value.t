$ rpneval
Enter a valid postfix expression `ab-

Enter the value of a`^D
! rpneval: input ended before the value of a
[exit 1]
