$ rankline

	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`abc

Invalid Operation
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`1.5

Invalid Operation
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`2x

Invalid Operation
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`99999999999

Invalid Operation
	******MAIN MENU******
1.INSERT 2.REMOVE 3.SEE FRONT ELEMENT 4.SEE FULL QUEUE 5.EXITEnter you choice
`5
[exit 0]
