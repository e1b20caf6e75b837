$ rpneval
Enter a valid postfix expression `ab

Enter the value of a`4

Enter the value of b`9
The result= 9\c
[exit 0]
