$ slotadd
Enter the length of an array: `
`^D\c
! slotadd: input ended before the length
[exit 1]
