$ sumfive
Enter the array elements: `2147483647 2147483647 2147483647 2147483647 2147483647 ^DThe sum of array elements are: 10737418235\c
[exit 0]
