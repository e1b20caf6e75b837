$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2
Delete 1.First Node 2.Last Node
 Enter ur choice:`1

Dqueue under flow1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3
display from 1.Staring 2.Ending
 Enter ur choice`2
under flow1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`4
[exit 1]
