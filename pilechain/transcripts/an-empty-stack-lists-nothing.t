$ pilechain
1. PUSH
2. POP
3. Traverse
Enter your choice
`3

Do you wish to continue(Y/N)`N
[exit 0]
