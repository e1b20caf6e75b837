$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 9
enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2 1
Delete 1.First Node 2.Last Node
 Enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3 1
display from 1.Staring 2.Ending
 Enter ur choiceunder flow1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2 1
Delete 1.First Node 2.Last Node
 Enter ur choice:
Dqueue under flow1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 8
enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3 1
display from 1.Staring 2.Ending
 Enter ur choice8 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`4
[exit 1]
