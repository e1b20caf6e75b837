$ rpneval
Enter a valid postfix expression `ab-

Enter the value of a`7,5
! rpneval: expected a decimal number for the value of a
[exit 1]
