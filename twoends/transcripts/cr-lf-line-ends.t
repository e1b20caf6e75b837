$ twoends
[piped]
`1\r
`5\r
`1\r
`6\r
`1\r
`3\r
`1\r
`4\r
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:display from 1.Staring 2.Ending
 Enter ur choice6 5 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:\c
[exit 1]
