$ rpneval
Enter a valid postfix expression `ab\^

Enter the value of a`2

Enter the value of b`5
The result= 32\c
[exit 0]
