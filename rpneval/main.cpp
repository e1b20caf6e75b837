// rpneval: reads a postfix expression whose operands are letters, asks for
// the value of each letter and writes the value of the expression.

#include <iostream>
#include <string>

#include "console.h"
#include "example.h"

namespace {

// The longest expression line served, line end not counted.
constexpr std::size_t lineCapacity = 20;

// Reads the line into the buffer, or ends the program before any value is
// asked for when the line does not fit or the stack could not carry it.
void readExpression(char (&expression)[lineCapacity + 1])
{
    std::string line;
    if (!console::readLine(line, lineCapacity))
        console::fail("the input ended before the expression");
    if (line.size() > lineCapacity)
        console::fail("the expression is longer than " + std::to_string(lineCapacity) + " characters");
    if (const char* fault = example::fault(line))
        console::fail(fault);
    expression[line.copy(expression, lineCapacity)] = '\0';
}

void readValue(char letter, float& value)
{
    console::Read read = console::readFloat(value);
    if (read == console::Read::notNumber)
        console::fail(std::string("the value of ") + letter + " must be a decimal number that fits a float");
    if (read == console::Read::end)
        console::fail(std::string("the input ended before the value of ") + letter);
}

}  // namespace

int main()
{
    console::start("rpneval");
    example stack;
    char expression[lineCapacity + 1];
    // Only the cells at the letters' positions are ever set or read.
    float values[lineCapacity];

    std::cout << "Enter a valid postfix expression ";
    readExpression(expression);
    for (std::size_t i = 0; expression[i] != '\0'; ++i) {
        if (example::isLetter(expression[i])) {
            std::cout << "\nEnter the value of " << expression[i];
            readValue(expression[i], values[i]);
        }
    }
    float result = stack.eval(expression, values);
    std::cout << "The result= " << result;
    return 0;
}
