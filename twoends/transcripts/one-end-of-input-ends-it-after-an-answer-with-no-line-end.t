$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1
enter element`5^D
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:\c
[exit 1]
