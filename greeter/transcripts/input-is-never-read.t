$ greeter
[piped]
`1 2 3
Hello!How areyou\c
[exit 0]
