$ rpneval
Enter a valid postfix expression `*ab
! rpneval: an operator finds fewer than two values before it
[exit 1]
