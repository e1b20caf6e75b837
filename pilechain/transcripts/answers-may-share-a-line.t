$ pilechain
1. PUSH
2. POP
3. Traverse
Enter your choice
`1 5 Y 3 N^D\c

Enter the number to be insert
Do you wish to continue(Y/N)1. PUSH
2. POP
3. Traverse
Enter your choice

no=5
Do you wish to continue(Y/N)\c
[exit 0]
