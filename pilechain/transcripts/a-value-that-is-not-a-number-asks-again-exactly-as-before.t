$ pilechain
1. PUSH
2. POP
3. Traverse
Enter your choice
`1

Enter the number to be insert`abc

Enter the number to be insert`99999999999

Enter the number to be insert`1.5

Enter the number to be insert`5

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`3

no=5
Do you wish to continue(Y/N)`N
[exit 0]
