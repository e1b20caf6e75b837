$ pilefixed
1. PUSH
2. POP
3. Traverse
Enter your choice
`1 5 Y 3 N^DEnter the element to be inserted
Do you wish to continue(Y/N)1. PUSH
2. POP
3. Traverse
Enter your choice
Traverse the element
5
Do you wish to continue(Y/N)\c
[exit 0]
