$ pilefixed
1. PUSH
2. POP
3. Traverse
Enter your choice
`3
The Stack is Empty\c
[exit 1]
