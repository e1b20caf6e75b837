$ rpneval
Enter a valid postfix expression `ab*

Enter the value of a`1000

Enter the value of b`1000
The result= 1e+06\c
[exit 0]
