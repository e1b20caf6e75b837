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
Enter data: `5
Node 5 added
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
Enter data: `1
Node 1 added
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `1
Enter data: `9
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
Node 1: 9
Node 2: 1
Node 3: 5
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
Enter data: `5
! Node not found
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
Removed node from head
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
List is not empty
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `7
No. of nodes: 2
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
Enter data: `1
Node 1 deleted
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `5
All nodes deleted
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
Select choice: `abc
Invalid choice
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
Enter data: `4
Node 4 added
1. Add to head
2. Remove from head
3. Add node 
4. Delete node
5. Delete all nodes
6. Is the list empty?
7. Get number of nodes
8. Display all nodes
9. Quit
Select choice: `1
Enter data: `2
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
Node 1: 2
Node 2: 4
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
