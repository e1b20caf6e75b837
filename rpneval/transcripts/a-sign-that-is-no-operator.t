$ rpneval
Enter a valid postfix expression `ab%
! rpneval: the expression may hold only letters, blanks and the operators + - * / ^
[exit 1]
