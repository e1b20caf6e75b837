$ namering

Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choice`1
Enter/name/word/text: To quit enter*
`Ann Ann Bob Ann *

Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choice`7

Ann
Ann
Bob
Ann
Number of nodes = 4
Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choice`8
END\c
[exit 0]
