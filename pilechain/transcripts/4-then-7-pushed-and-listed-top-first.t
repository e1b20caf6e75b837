$ pilechain
1. PUSH
2. POP
3. Traverse
Enter your choice
`1

Enter the number to be insert`4

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`1

Enter the number to be insert`7

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`3

no=7
no=4
Do you wish to continue(Y/N)`N
[exit 0]
