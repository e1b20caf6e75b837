$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 5
enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2
Delete 1.First Node 2.Last Node
 Enter ur choice:`^D
[exit 1]
