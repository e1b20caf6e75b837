$ rpneval
[piped]
`ab\x00+
Enter a valid postfix expression \c
! rpneval: the expression may hold only letters, blanks and the operators + - * / ^
[exit 1]
