$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 5
enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3
display from 1.Staring 2.Ending
 Enter ur choice`^D
[exit 1]
