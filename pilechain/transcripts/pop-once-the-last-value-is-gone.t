$ pilechain
1. PUSH
2. POP
3. Traverse
Enter your choice
`1

Enter the number to be insert`4

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`2

The deleted element is4
Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`2
stack is already empty\c
[exit 1]
