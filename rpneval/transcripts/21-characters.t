$ rpneval
Enter a valid postfix expression `ab+c+d+e+f+g+h+i+j+k+
! rpneval: the expression is longer than 20 characters
[exit 1]
