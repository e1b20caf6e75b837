$ pilechain
1. PUSH
2. POP
3. Traverse
Enter your choice
`1

Enter the number to be insert`1

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`1

Enter the number to be insert`2

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`1

Enter the number to be insert`3

Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`3

no=3
no=2
no=1
Do you wish to continue(Y/N)`N
[exit 0]
