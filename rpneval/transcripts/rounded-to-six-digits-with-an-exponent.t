$ rpneval
Enter a valid postfix expression `ab*

Enter the value of a`1234567

Enter the value of b`1
The result= 1.23457e+06\c
[exit 0]
