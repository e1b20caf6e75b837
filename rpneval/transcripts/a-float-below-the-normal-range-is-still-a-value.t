$ rpneval
Enter a valid postfix expression `ab+

Enter the value of a`1e-40

Enter the value of b`-2.5
The result= -2.5\c
[exit 0]
