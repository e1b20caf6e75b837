$ rpneval
Enter a valid postfix expression `ab\^

Enter the value of a`2

Enter the value of b`0.5
The result= 1.41421\c
[exit 0]
