$ rpneval
Enter a valid postfix expression `ab+

Enter the value of a`0.5

Enter the value of b`0.25
The result= 0.75\c
[exit 0]
