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
Select choice: `3
Enter data: `abc
Node 0 added
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `3
Enter data: `99999999999
Node 2147483647 added
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `3
Enter data: `-99999999999
Node -2147483648 added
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
Node 1: -2147483648
Node 2: 0
Node 3: 2147483647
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
