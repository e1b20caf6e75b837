$ twoends
[piped]
`1 -2147483648 1 2147483647 2 3 1 4^D1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:display from 1.Staring 2.Ending
 Enter ur choice-2147483648 2147483647 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:\c
[exit 1]
