$ slottrim
Enter the length of an array: `3
Enter the array: `1 2147483648 3
! slottrim: expected an integer for element 2 of 3
[exit 1]
