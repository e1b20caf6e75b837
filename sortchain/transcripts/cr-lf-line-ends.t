$ sortchain
[piped]
`3\r
`5\r
`8\r
`9\r
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: Enter data: Node 5 added
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: Node 1: 5
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: \c
[exit 0]
