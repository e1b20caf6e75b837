$ namering
[piped]
`1
`A *\x00x B *
`7
`8

Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choiceEnter/name/word/text: To quit enter*

Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choice
A
*
B
Number of nodes = 3
Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choiceEND\c
[exit 0]
