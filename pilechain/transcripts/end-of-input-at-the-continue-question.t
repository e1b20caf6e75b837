$ pilechain
1. PUSH
2. POP
3. Traverse
Enter your choice
`1

Enter the number to be insert`5

Do you wish to continue(Y/N)` 
`^D
[exit 0]
