$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 1
enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 2 2
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 3 0
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 4 7
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 5 x
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3 1
display from 1.Staring 2.Ending
 Enter ur choice1 2 3 4 5 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3 0
display from 1.Staring 2.Ending
 Enter ur choice5 4 3 2 1 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3 7
display from 1.Staring 2.Ending
 Enter ur choice5 4 3 2 1 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3 x
display from 1.Staring 2.Ending
 Enter ur choice5 4 3 2 1 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2 2
Delete 1.First Node 2.Last Node
 Enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2 0
Delete 1.First Node 2.Last Node
 Enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2 7
Delete 1.First Node 2.Last Node
 Enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2 x
Delete 1.First Node 2.Last Node
 Enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3 1
display from 1.Staring 2.Ending
 Enter ur choice1 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`4
[exit 1]
