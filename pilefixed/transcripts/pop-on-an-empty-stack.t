$ pilefixed
1. PUSH
2. POP
3. Traverse
Enter your choice
`2
The stack is empty\c
[exit 1]
