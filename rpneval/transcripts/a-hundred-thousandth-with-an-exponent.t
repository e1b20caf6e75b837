$ rpneval
Enter a valid postfix expression `ab/

Enter the value of a`1

Enter the value of b`100000
The result= 1e-05\c
[exit 0]
