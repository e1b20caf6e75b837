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
`3
Traverse the element
2
1
Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`2

The deleted element is2
Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`0

You entered Wrong Choice
Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`1
Enter the element to be inserted`abc
Enter the element to be inserted`7

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`3
Traverse the element
7
1
Do you wish to continue(Y/N)`N
[exit 0]
