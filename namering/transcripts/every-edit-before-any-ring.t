$ namering

Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choice`6
Enter node/name to be deleted
`Ann

Node does not exist in the list

Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choice`3
Enter node/name after which new node to be inserted
`Ann
Enter node/name to be inserted
`Bob

Node does not exist in the list

Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choice`4
Enter node/name before which new node to be inserted
`Ann
Enter node/name to be inserted
`Bob

Node does not exist in the list

Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choice`2
Enter node/name to be inserted
`Ann

Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choice`5
Enter node/name to be inserted at the end of the list
`Bob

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
Bob
Number of nodes = 2
Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choice`^D
END\c
[exit 0]
