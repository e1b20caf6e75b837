$ pilefixed
1. PUSH
2. POP
3. Traverse
Enter your choice
`1
Enter the element to be inserted`5^D

Do you wish to continue(Y/N)\c
[exit 0]
