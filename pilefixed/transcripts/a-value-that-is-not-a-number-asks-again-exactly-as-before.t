$ pilefixed
1. PUSH
2. POP
3. Traverse
Enter your choice
`1
Enter the element to be inserted`abc
Enter the element to be inserted`99999999999
Enter the element to be inserted`1.5
Enter the element to be inserted`5

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`3
Traverse the element
5
Do you wish to continue(Y/N)`N
[exit 0]
