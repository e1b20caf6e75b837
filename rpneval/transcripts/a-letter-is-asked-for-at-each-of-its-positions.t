$ rpneval
Enter a valid postfix expression `aa+

Enter the value of a`1

Enter the value of a`2
The result= 3\c
[exit 0]
