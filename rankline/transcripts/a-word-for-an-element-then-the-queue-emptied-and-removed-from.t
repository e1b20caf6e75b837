$ rankline

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`1

Enter the element: `abc

Enter the element: `7

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`0

Invalid Operation
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`6

Invalid Operation
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`x

Invalid Operation
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`3

Front Element = 7
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`2

Element Removed= 7
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`2

Priority Queue underflow !\c
[exit 1]
