$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1
enter element`10
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1
enter element`20
 Add element 1.FIRST 2.LAST
 enter ur choice:`1
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1
enter element`30
 Add element 1.FIRST 2.LAST
 enter ur choice:`2
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3
display from 1.Staring 2.Ending
 Enter ur choice`1
20 10 30 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3
display from 1.Staring 2.Ending
 Enter ur choice`2
30 10 20 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`4
[exit 1]
