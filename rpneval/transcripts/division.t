$ rpneval
Enter a valid postfix expression `ab/

Enter the value of a`7

Enter the value of b`2
The result= 3.5\c
[exit 0]
