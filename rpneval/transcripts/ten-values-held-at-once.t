$ rpneval
Enter a valid postfix expression `abcdefghij+++++++++

Enter the value of a`1

Enter the value of b`2

Enter the value of c`3

Enter the value of d`4

Enter the value of e`5

Enter the value of f`6

Enter the value of g`7

Enter the value of h`8

Enter the value of i`9

Enter the value of j`10
The result= 55\c
[exit 0]
