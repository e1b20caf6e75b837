$ pilechain
1. PUSH
2. POP
3. Traverse
Enter your choice
`0

You entered Wrong Choice
Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`4

You entered Wrong Choice
Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`-1

You entered Wrong Choice
Do you wish to continue(Y/N)`Y
1. PUSH
2. POP
3. Traverse
Enter your choice
`abc

You entered Wrong Choice
Do you wish to continue(Y/N)`N
[exit 0]
