$ sortchain
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `8
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `9
[exit 0]
