$ rpneval
Enter a valid postfix expression `a b +

Enter the value of a`7

Enter the value of b`2
The result= 9\c
[exit 0]
