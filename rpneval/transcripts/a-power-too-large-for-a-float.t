$ rpneval
Enter a valid postfix expression `ab\^

Enter the value of a`10

Enter the value of b`39
The result= inf\c
[exit 0]
