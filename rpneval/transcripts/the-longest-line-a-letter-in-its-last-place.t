$ rpneval
Enter a valid postfix expression `ab+c+d+e+f+g+h+i+j+k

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

Enter the value of k`11
The result= 11\c
[exit 0]
