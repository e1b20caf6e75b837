$ slottrim
Enter the length of an array: `1
Enter the array: `5
Deleting the element at the last position in the array: 
New array
[exit 0]
