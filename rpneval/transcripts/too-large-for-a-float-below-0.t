$ rpneval
Enter a valid postfix expression `ab-

Enter the value of a`7

Enter the value of b`-1e39
! rpneval: the value of b is out of range (-3.40282347e+38 to 3.40282347e+38)
[exit 1]
