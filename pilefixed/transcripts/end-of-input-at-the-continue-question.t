$ pilefixed
1. PUSH
2. POP
3. Traverse
Enter your choice
`1
Enter the element to be inserted`5

Do you wish to continue(Y/N)` 
`^D
[exit 0]
