$ rpneval
Enter a valid postfix expression `abc*+

Enter the value of a`2 3 4

Enter the value of b
Enter the value of cThe result= 14\c
[exit 0]
