$ pilefixed
1. PUSH
2. POP
3. Traverse
Enter your choice
`1
Enter the element to be inserted`^D
[exit 0]
