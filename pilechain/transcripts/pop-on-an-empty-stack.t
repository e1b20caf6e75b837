$ pilechain
1. PUSH
2. POP
3. Traverse
Enter your choice
`2
stack is already empty\c
[exit 1]
