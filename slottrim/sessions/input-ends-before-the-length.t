$ slottrim
Enter the length of an array: ` 
`^D\c
! slottrim: input ended before the length
[exit 1]
