$ rpneval
Enter a valid postfix expression `abc*+

Enter the value of a`2

Enter the value of b`3

Enter the value of c`4
The result= 14\c
[exit 0]
