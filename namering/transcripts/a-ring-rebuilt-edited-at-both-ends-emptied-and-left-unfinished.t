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
`Ann Bob Cy *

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
`Ann Bob Ann Dan *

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
`Eve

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
`Dan
Enter node/name to be inserted
`Fay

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
`Zed
Enter node/name to be inserted
`Gus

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
`Eve
Enter node/name to be inserted
`Hal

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
`Bob
Enter node/name to be inserted
`Ivy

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
`Zed
Enter node/name to be inserted
`Jon

Node does not exist in the list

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
`Kim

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
`Hal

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
`Bob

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
`Kim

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
`Zed

Node does not exist in the list

Enter 1: create the list: 
Enter 2: insert in the begining the list: 
Enter 3: insert after a node in the list: 
Enter 4: insert before a node in the list: 
Enter 5: insert in the end of the list: 
Enter 6: delete the list: 
Enter 7: display the list: 
Enter 8: END: 
Enter your choice`7

Eve
Ann
Ivy
Ann
Dan
Fay
Number of nodes = 6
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
`Solo *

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
`Solo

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
`Solo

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
`Solo
Enter node/name to be inserted
`Two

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
`Solo
Enter node/name to be inserted
`Two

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
Enter your choice`1
Enter/name/word/text: To quit enter*
`Cy Dan
`^D
END\c
[exit 0]
