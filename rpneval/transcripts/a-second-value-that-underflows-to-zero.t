$ rpneval
Enter a valid postfix expression `ab+

Enter the value of a`2

Enter the value of b`1e-50
! rpneval: the value of b is too close to 0 for a float (the nearest nonzero float is 1.40129846e-45)
[exit 1]
