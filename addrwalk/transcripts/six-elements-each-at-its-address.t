$ addrwalk
ADDRESS= \{0x7fffffffe4b0\}	ELEMENT= 10
ADDRESS= \{0x7fffffffe4b4\}	ELEMENT= 20
ADDRESS= \{0x7fffffffe4b8\}	ELEMENT= 30
ADDRESS= \{0x7fffffffe4bc\}	ELEMENT= 40
ADDRESS= \{0x7fffffffe4c0\}	ELEMENT= 50
ADDRESS= \{0x7fffffffe4c4\}	ELEMENT= 60
[exit 0]
