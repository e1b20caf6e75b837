$ rpneval
Enter a valid postfix expression `ab-

Enter the value of a`1e39
! rpneval: expected a decimal number for the value of a
[exit 1]
