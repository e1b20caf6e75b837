// The console layer every program of the suite reads and writes through.
//
// console::start() hands standard input and output to buffers of the
// suite's own: output is written in large blocks, and flushed exactly when
// the program is about to wait for input, before anything goes to standard
// error, and when the program ends, however it ends.  The reads below tell
// a value, an answer that is not a number, and the end of input apart, so
// that no program has to parse numbers or watch for end of input itself.
// Where the reader types at a terminal and sees the output there, the end
// of input puts a line end on the screen, as the Enter key would have.
#pragma once

#include <cstddef>
#include <string>

#include "Writer.h"

namespace console {

enum class Read { value, notNumber, end };

// Call first thing in main, with the program's name for its messages.
void start(const char* program);

// Input from these bytes instead of standard input, from the first on, as
// if input had just begun; `piece` bytes are handed over at each refill.
// For the fuzzer and the tests, which drive the reads in a process of
// their own; the bytes must outlive the reads.
void takeInput(const char* bytes, std::size_t size, std::size_t piece);

// One whole token: an optional sign and decimal digits that fit an int.
// A token of any length is read in bounded memory.
Read readInt(int& value);

// One whole token in decimal form (sign, digits, point, exponent) that
// fits a float; no hexadecimal, no "inf" or "nan".
Read readFloat(float& value);

// One token, cut to size - 1 characters and ended by a null character;
// the whole token is consumed.  Returns the whole token's length, which
// tells what the cut name cannot (a null byte inside it, say); 0 at end
// of input.
std::size_t readName(char* name, std::size_t size);

// The next character that is not white space.  False at end of input.
bool readChar(char& answer);

// The rest of the current line, without its line feed (or CR LF).  At most
// most + 1 characters are kept, so a longer line shows as line.size() > most;
// the whole line is consumed.  False when input has ended before the line.
bool readLine(std::string& line, std::size_t most);

// The line-at-a-time integer read of the sorted list program, as the
// platform's >> into an int reads: an optional sign and the digits after
// it, the value 0 where no digit came and the nearest int where the digits
// are out of range (Read::notNumber for both); then up to 200 characters
// dropped, up to and including the line feed.  Read::end only when input
// ended before any number.
Read readIntDroppingLine(int& value);

// For the values a menu program asks for: writes the prompt and reads an
// integer, writing the prompt again, exactly, after every answer that is
// not a number.  False at end of input, when there is no value.
bool askInt(const char* prompt, int& value);

// For the straight-line programs, which have no way to ask again: the
// answer, or else one line on standard error naming what was expected
// ("expected an integer for the length", "the length is out of range
// (-2147483648 to 2147483647)", "input ended before the position") and
// exit status 1.
int needInt(const std::string& what);
float needFloat(const std::string& what);

// The one function called each time the console is about to refill its
// input, after the output is flushed: the moment the program may wait for
// the person.  The page's picture is taken there.  Null for none.
void onWait(void (*listener)());

// True once a read has met the end of input where an answer should be.
bool ended();

// Writes "program: what" as one line on standard error and ends the
// program with exit status 1.
[[noreturn]] void fail(const std::string& what);

}  // namespace console
