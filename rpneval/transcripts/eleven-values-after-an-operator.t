$ rpneval
Enter a valid postfix expression `ab+cdefghijkl+
! rpneval: the expression would hold more than ten values at once
[exit 1]
