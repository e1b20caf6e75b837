$ rpneval
Enter a valid postfix expression `ab*

Enter the value of a`3.5e38
! rpneval: the value of a is out of range (-3.40282347e+38 to 3.40282347e+38)
[exit 1]
