$ slottrim
Enter the length of an array: `3
Enter the array: `1 2147483648 3
! slottrim: element 2 of 3 is out of range (-2147483648 to 2147483647)
[exit 1]
