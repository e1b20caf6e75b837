$ rpneval
[piped]
`a\xc3\xa9+
Enter a valid postfix expression \c
! rpneval: the expression may hold only letters, blanks and the operators + - * / ^
[exit 1]
