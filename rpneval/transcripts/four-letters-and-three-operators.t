$ rpneval
Enter a valid postfix expression `ab+c*d/

Enter the value of a`1.5

Enter the value of b`2.5

Enter the value of c`3

Enter the value of d`4
The result= 3\c
[exit 0]
