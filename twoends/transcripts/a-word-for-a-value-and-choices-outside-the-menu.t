$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1
enter element`abc
enter element`7
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`5
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`x
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 8 1
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3
display from 1.Staring 2.Ending
 Enter ur choice`1
8 7 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`^D
[exit 1]
