$ pilefixed
1. PUSH
2. POP
3. Traverse
Enter your choice
`0

You entered Wrong Choice
Do you wish to continue(Y/N)`x
[exit 0]
