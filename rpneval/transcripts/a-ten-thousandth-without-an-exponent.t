$ rpneval
Enter a valid postfix expression `ab/

Enter the value of a`1

Enter the value of b`10000
The result= 0.0001\c
[exit 0]
