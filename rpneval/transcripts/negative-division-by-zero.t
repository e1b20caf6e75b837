$ rpneval
Enter a valid postfix expression `ab/

Enter the value of a`-1

Enter the value of b`0
The result= -inf\c
[exit 0]
