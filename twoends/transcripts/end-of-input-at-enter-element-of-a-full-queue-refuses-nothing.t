$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 3
enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 2 1
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 1 2
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 4 1
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 5 2
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1
enter element`^D
[exit 1]
