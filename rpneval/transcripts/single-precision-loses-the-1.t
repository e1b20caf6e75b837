$ rpneval
Enter a valid postfix expression `ab+a-

Enter the value of a`16777216

Enter the value of b`1

Enter the value of a`16777216
The result= 0\c
[exit 0]
