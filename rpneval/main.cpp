// rpneval: reads a postfix expression whose operands are letters, asks for
// the value of each letter and writes the value of the expression.

#include <string>

#include "StepLocals.h"
#include "Watched.h"
#include "console.h"
#include "example.h"
#include "picture.h"

namespace {

// The longest expression line served, line end not counted.
constexpr std::size_t lineCapacity = 20;

// Reads the line into the buffer, or ends the program before any value is
// asked for when the line does not fit or the stack could not carry it.
void readExpression(char (&expression)[lineCapacity + 1])
{
    std::string line;
    SHOW_WAIT("the expression");
    if (!console::readLine(line, lineCapacity))
        console::fail("input ended before the expression");
    if (line.size() > lineCapacity)
        console::fail("the expression is longer than " + std::to_string(lineCapacity) + " characters");
    if (const char* fault = example::fault(line))
        console::fail(fault);
    expression[line.copy(expression, lineCapacity)] = '\0';
}

}  // namespace

int main()
{
    console::start("rpneval");
    example stack;
    // Empty until it is read, so that the page's picture can be drawn
    // from the first prompt on.
    char expression[lineCapacity + 1] = "";
    // Only the cells at the letters' positions are ever set or read.
    float values[lineCapacity];
    // i stands outside the loop so that the page's picture can tell which
    // values are given: those before i.
    std::size_t i = 0;
    picture::Watch watch(Watched{expression, values, i, stack});

    console::out << "Enter a valid postfix expression ";
    readExpression(expression);
    for (; expression[i] != '\0'; ++i) {
        if (example::isLetter(expression[i])) {
            console::out << "\nEnter the value of " << expression[i];
            SHOW_WAIT("the value of {expression[i]}", expression[i]);
            values[i] = console::needFloat(std::string("the value of ") + expression[i]);
        }
    }
    float result = stack.eval(expression, values);
    console::out << "The result= " << result;
    return 0;
}
