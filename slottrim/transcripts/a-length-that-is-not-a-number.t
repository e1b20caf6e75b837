$ slottrim
Enter the length of an array: `-
! slottrim: expected an integer for the length
[exit 1]
