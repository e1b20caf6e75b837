#pragma once

#include <string>

// A stack of at most ten floats, and the evaluation of a postfix expression
// whose operands are letters, with that stack.
class example {
public:
    static constexpr int size = 10;

    example();

    // Neither checks its bounds: eval, their one caller in the program,
    // stays within them for every expression fault passes.
    void push(float value);
    float pop();

    // The value of the expression, with values[i] the value of the letter
    // at position i.  Blanks are skipped; a value left below the last one
    // is ignored.  The expression must be one fault passes, and the stack
    // empty when eval starts.
    float eval(const char* expression, const float* values);

    // Why the stack could not carry the expression, or null when it can.
    // It takes the whole line as read, so that a null character in it is
    // seen like any other.
    static const char* fault(const std::string& expression);

    // One of the 52 letters A to Z and a to z.
    static bool isLetter(char c);

private:
    // The page's picture reads the cells where they stand.
    friend class Picture;

    float cells[size];
    int top;
};
