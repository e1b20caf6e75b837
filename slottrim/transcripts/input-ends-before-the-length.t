$ slottrim
Enter the length of an array: ` 
`^D
! slottrim: input ended before the length
[exit 1]
