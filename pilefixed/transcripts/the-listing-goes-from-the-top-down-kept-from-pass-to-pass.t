$ pilefixed
1. PUSH
2. POP
3. Traverse
Enter your choice
`1
Enter the element to be inserted`1

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`1
Enter the element to be inserted`2

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`1
Enter the element to be inserted`3

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`3
Traverse the element
3
2
1
Do you wish to continue(Y/N)`N
[exit 0]
