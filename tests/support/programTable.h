// Every program of the suite, one row each, with what the checks that run
// over all sixteen need to know: how it reads, how it may end, what it may
// write on standard error, the answers its prompts take, and whole sessions
// of the kinds its dialogue tests type.  The rows are the programs of
// DSDEMOS_PROGRAMS in CMakeLists.txt, in its order: the test
// suite.programTableNames fails when the two differ.
#pragma once

#include <random>
#include <string>
#include <vector>

enum class Group {
    menu,          // a menu loop: ends on its exit entry, a failure, or end of input
    straightLine,  // reads what it needs once, then ends
    silent,        // reads nothing
};

// A whole session: the transcript it is written in (its name in the
// program's transcripts/; a [piped] one where no terminal can type it), and
// the answers typed.
struct Session {
    std::string name;
    std::string answers;
};

// What a program asks for besides its words: the values typed in.
enum class Value { integer, floating, name };

struct Program {
    std::string name;
    Group group;
    // The exit statuses it may end with while its output can be written.
    std::vector<int> statuses;
    // Patterns (ECMAScript, whole line) of its own lines on standard error.
    std::vector<std::string> errors;
    // The answers its prompts take as they stand: menu entries, end and
    // continue answers, expressions.
    std::vector<std::string> words;
    Value value;
    // Whole sessions, each ending the program normally.  Every one runs
    // under memcheck: between them they take each operation, on an empty
    // structure and a full one, and end with values still held.  The first
    // is the representative one that the stress and fault checks run: its
    // first line takes the program to a point where it has written and
    // waits for more, or through its whole dialogue.
    std::vector<Session> sessions;
};

// All sixteen, in the order of the suite's table.
const std::vector<Program>& programs();

// The row of that name, or null.
const Program* findProgram(const std::string& name);

// One answer that one of the program's prompts takes: a word, or a value.
std::string validAnswer(const Program& program, std::mt19937& random);

// Empty when the run ended as the program may end; otherwise what was wrong.
std::string judge(const Program& program, bool timedOut, int status, const std::string& err);
