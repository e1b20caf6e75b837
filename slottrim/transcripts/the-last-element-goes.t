$ slottrim
Enter the length of an array: `4
Enter the array: `5 6 7 8
Deleting the element at the last position in the array: 
New array
5
6
7
[exit 0]
