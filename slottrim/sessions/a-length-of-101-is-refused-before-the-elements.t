$ slottrim
Enter the length of an array: `101
! slottrim: the length must be from 0 to 100
[exit 1]
