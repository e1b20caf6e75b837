$ rpneval
Enter a valid postfix expression `ab+

Enter the value of a`0002.5

Enter the value of b`0.005e3
The result= 7.5\c
[exit 0]
