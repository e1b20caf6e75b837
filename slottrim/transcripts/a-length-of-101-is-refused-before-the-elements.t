$ slottrim
Enter the length of an array: `101
! slottrim: the length must be at most 100
[exit 1]
