$ rpneval
Enter a valid postfix expression `z

Enter the value of z`-2.5
The result= -2.5\c
[exit 0]
