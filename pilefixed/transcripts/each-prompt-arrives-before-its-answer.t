$ pilefixed
1. PUSH
2. POP
3. Traverse
Enter your choice
`1
Enter the element to be inserted`8

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`3
Traverse the element
8
Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`2

The deleted element is8
Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`2
The stack is empty\c
[exit 1]
