$ rankline

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`1

Enter the element: `3

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`1

Enter the element: `1

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`1

Enter the element: `2

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`2

Element Removed= 1
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`2

Element Removed= 2
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`2

Element Removed= 3
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`2

Priority Queue underflow !\c
[exit 1]
