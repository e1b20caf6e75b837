$ sumfive
Enter the array elements: `-2147483648 -2147483648 -2147483648 -2147483648 -2147483648 ^DThe sum of array elements are: -10737418240\c
[exit 0]
