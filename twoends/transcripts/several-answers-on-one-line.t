$ twoends
[piped]
`1 5 1 6 1 1 7 2 3 1 4^D1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:display from 1.Staring 2.Ending
 Enter ur choice6 5 7 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:\c
[exit 1]
