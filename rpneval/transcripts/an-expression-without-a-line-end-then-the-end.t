$ rpneval
Enter a valid postfix expression `ab-^D

Enter the value of a\c
! rpneval: input ended before the value of a
[exit 1]
