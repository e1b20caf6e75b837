$ rpneval
Enter a valid postfix expression `ab-

Enter the value of a`seven
! rpneval: expected a decimal number for the value of a
[exit 1]
