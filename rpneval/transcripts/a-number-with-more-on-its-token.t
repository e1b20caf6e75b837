$ rpneval
Enter a valid postfix expression `ab-

Enter the value of a`7

Enter the value of b`2x
! rpneval: expected a decimal number for the value of b
[exit 1]
