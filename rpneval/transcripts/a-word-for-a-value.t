$ rpneval
Enter a valid postfix expression `ab+

Enter the value of a`x
! rpneval: expected a decimal number for the value of a
[exit 1]
