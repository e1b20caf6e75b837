$ twoends
1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 1
enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 2 1
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2 2
Delete 1.First Node 2.Last Node
 Enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2 2
Delete 1.First Node 2.Last Node
 Enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3 2
display from 1.Staring 2.Ending
 Enter ur choiceunder flow1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`2 2
Delete 1.First Node 2.Last Node
 Enter ur choice:
Dqueue under flow1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 3
enter element1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 2 1
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 1 2
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 4 1
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 5 2
enter element Add element 1.FIRST 2.LAST
 enter ur choice:1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`1 6
enter elementdqueue overflow1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`3 1
display from 1.Staring 2.Ending
 Enter ur choice4 2 3 1 5 1.INSERT  2.DELETE  3.DISPLAU  4.EXIT
 Enter ur choice:`4
[exit 1]
