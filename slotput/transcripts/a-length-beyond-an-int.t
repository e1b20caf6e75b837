$ slotput
Enter the length of an array: `99999999999
! slotput: the length is out of range (-2147483648 to 2147483647)
[exit 1]
