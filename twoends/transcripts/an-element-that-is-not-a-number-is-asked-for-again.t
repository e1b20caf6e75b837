$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1
enter element`abc
enter element`12x
enter element`99999999999
enter element`7
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3
display from 1.Staring 2.Ending
 Enter ur choice`1
7 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`4
[exit 1]
