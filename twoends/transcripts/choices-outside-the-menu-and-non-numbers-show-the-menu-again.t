$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3
display from 1.Staring 2.Ending
 Enter ur choice`1
under flow1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`abc
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`0
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`5
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`-1
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`99999999999
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1.5
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`4
[exit 1]
