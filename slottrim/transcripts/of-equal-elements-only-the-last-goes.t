$ slottrim
Enter the length of an array: `3
Enter the array: `4 4 4
Deleting the element at the last position in the array: 
New array
4
4
[exit 0]
