$ greeter
Hello!How areyou\c
[exit 0]
