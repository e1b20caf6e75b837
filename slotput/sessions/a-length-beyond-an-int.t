$ slotput
Enter the length of an array: `99999999999
! slotput: expected an integer for the length
[exit 1]
