$ pilefixed
[piped]
`1\r
`5\r
`Y\r
`3\r
`N\r
1. PUSH
2. POP
3. Traverse
Enter your choice
Enter the element to be inserted
Do you wish to continue(Y/N)1. PUSH
2. POP
3. Traverse
Enter your choice
Traverse the element
5
Do you wish to continue(Y/N)\c
[exit 0]
