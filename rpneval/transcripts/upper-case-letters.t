$ rpneval
Enter a valid postfix expression `AbC*-

Enter the value of A`10

Enter the value of b`2

Enter the value of C`3
The result= 4\c
[exit 0]
