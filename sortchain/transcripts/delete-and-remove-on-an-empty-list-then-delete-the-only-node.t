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
Select choice: `4
! List is empty
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `2
! List is empty
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `6
List is empty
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
Enter data: `42
Node 42 added
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `4
Enter data: `42
Node 42 deleted
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `4
! List is empty
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `^D
[exit 0]
