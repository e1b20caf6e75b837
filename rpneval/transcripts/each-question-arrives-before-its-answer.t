$ rpneval
Enter a valid postfix expression `ab+c*

Enter the value of a`1.5

Enter the value of b`2.5

Enter the value of c`3
The result= 12\c
[exit 0]
