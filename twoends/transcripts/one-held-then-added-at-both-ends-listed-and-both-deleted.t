$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1
enter element`5
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1
enter element`7
 Add element 1.FIRST 2.LAST
 enter ur choice:`1
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1
enter element`8
 Add element 1.FIRST 2.LAST
 enter ur choice:`2
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3
display from 1.Staring 2.Ending
 Enter ur choice`1
7 5 8 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2
Delete 1.First Node 2.Last Node
 Enter ur choice:`1
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2
Delete 1.First Node 2.Last Node
 Enter ur choice:`2
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`4
[exit 1]
