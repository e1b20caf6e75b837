$ rpneval
Enter a valid postfix expression `ab+

Enter the value of a`123456

Enter the value of b`0
The result= 123456\c
[exit 0]
