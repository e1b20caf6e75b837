$ pilechain
1. PUSH
2. POP
3. Traverse
Enter your choice
`1

Enter the number to be insert`^D
[exit 0]
