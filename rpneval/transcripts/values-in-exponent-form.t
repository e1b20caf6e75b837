$ rpneval
Enter a valid postfix expression `ab+

Enter the value of a`1.5e2

Enter the value of b`-5E-1
The result= 149.5\c
[exit 0]
