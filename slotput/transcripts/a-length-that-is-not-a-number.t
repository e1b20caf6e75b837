$ slotput
Enter the length of an array: `three
! slotput: expected an integer for the length
[exit 1]
