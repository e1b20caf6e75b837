$ pilefixed
1. PUSH
2. POP
3. Traverse
Enter your choice
`^D
[exit 0]
