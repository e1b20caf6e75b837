$ rpneval
Enter a valid postfix expression `ab+

Enter the value of a`2

Enter the value of b`3
The result= 5\c
[exit 0]
