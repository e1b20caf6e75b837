$ slotadd
Enter the length of an array: `
`^D
! slotadd: input ended before the length
[exit 1]
