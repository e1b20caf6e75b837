$ rpneval
Enter a valid postfix expression ` 	 
! rpneval: the expression is empty
[exit 1]
