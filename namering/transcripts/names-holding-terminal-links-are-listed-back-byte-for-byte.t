$ namering
[piped]
`1
`\x1b]8;;https://example.org/\x07web\x1b]8;;\x07 \x1b]8;;javascript:alert(1)\x07script\x1b]8;;\x07 \x1b]8;;file:///etc/passwd\x07file\x1b]8;;\x07 \x1b]8;;http://example.org/plain\x07plain\x1b]8;;\x07 *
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
\x1b]8;;https://example.org/\x07web\x1b]8;;\x07
\x1b]8;;javascript:alert(1)\x07script\x1b]8;;\x07
\x1b]8;;file:///etc/passwd\x07file\x1b]8;;\x07
\x1b]8;;http://example.org/plain\x07plain\x1b]8;;\x07
Number of nodes = 4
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
