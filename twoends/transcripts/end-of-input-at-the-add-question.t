$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 5
enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 6
enter element Add element 1.FIRST 2.LAST
 enter ur choice:`^D
[exit 1]
