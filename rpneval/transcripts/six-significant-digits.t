$ rpneval
Enter a valid postfix expression `ab/

Enter the value of a`1

Enter the value of b`3
The result= 0.333333\c
[exit 0]
