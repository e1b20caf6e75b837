$ rankline

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`1

Enter the element: `5

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`1

Enter the element: `2

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`1

Enter the element: `8

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`1

Enter the element: `2

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`4

QUEUE:-  2 2 5 8
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`3

Front Element = 2
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`2

Element Removed= 2
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`4

QUEUE:-  2 5 8
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`5
[exit 0]
