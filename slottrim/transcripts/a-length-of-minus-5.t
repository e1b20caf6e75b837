$ slottrim
Enter the length of an array: `-5
Enter the array: Deleting the element at the last position in the array: 
New array
[exit 0]
