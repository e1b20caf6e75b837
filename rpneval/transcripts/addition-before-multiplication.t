$ rpneval
Enter a valid postfix expression `ab+d*

Enter the value of a`2

Enter the value of b`3

Enter the value of d`4
The result= 20\c
[exit 0]
