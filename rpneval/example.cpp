#include "example.h"

#include <cctype>
#include <cmath>

#include "StepLocals.h"

namespace {

bool isOperator(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The power goes through double precision and is narrowed back; the other
// four stay in single precision.
float apply(char op, float left, float right)
{
    switch (op) {
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '*':
        return left * right;
    case '/':
        return left / right;
    default:
        return static_cast<float>(std::pow(static_cast<double>(left), static_cast<double>(right)));
    }
}

}  // namespace

// The cells are left unset: only those up to top are ever read.
// cppcheck-suppress uninitMemberVar
example::example() : top(-1) {}

void example::push(float value)
{
    ++top;
    cells[top] = value;
}

float example::pop()
{
    float value = cells[top];
    --top;
    return value;
}

float example::eval(const char* expression, const float* values)
{
    SHOW_CALL(expression, values);
    for (int i = 0; expression[i] != '\0'; ++i) {
        char c = expression[i];
        if (isLetter(c)) {
            push(values[i]);
            SHOW_STEP("{c} pushes {values[i]}", i, c, values[i]);
        } else if (isOperator(c)) {
            float right = pop();
            SHOW_STEP("{c} pops {right}, its right operand", i, c, right);
            float left = pop();
            SHOW_STEP("{c} pops {left}, its left operand", i, c, left);
            push(apply(c, left, right));
            SHOW_STEP("{c} pushes {left} {c} {right} = {cells[top]}", i, c, left, right, cells[top]);
        }
    }
    float result = pop();
    SHOW_STEP("the result {result} is popped", result);
    return result;
}

// Counts the values eval would hold after each character, so that an
// expression that would take the stack below its bottom or past its tenth
// cell is turned away before anything is pushed.
const char* example::fault(const std::string& expression)
{
    int held = 0;
    for (char c : expression) {
        if (isBlank(c))
            continue;
        if (isLetter(c)) {
            if (++held > size)
                return "the expression would hold more than ten values at once";
        } else if (isOperator(c)) {
            if (held < 2)
                return "an operator finds fewer than two values before it";
            --held;
        } else {
            return "the expression may hold only letters, blanks and the operators + - * / ^";
        }
    }
    if (held == 0)
        return "the expression is empty";
    return nullptr;
}

bool example::isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
