// The pictures a program shows while answers are typed one at a time, as
// lines of text, and the step files that pin them.
//
// A step file (<program>/steps/NAME.steps) holds a short session and the
// pictures of its pinned part:
//
//     # sortchain adds 5 into 1 3 7 9
//     < 3                  an answer typed first, its pictures not pinned
//     > 3                  an answer of the pinned part
//     step "current moves to 3, previous to 1" at sortchain/LinkedList.cpp:48 in addNode(5) | list[4]: ...
//
// Each answer is sent once the program waits for one, as at the page.  The
// pinned pictures run from the wait for the first ">" answer to the wait
// after the last (or the end, if the program ends first), one a line:
//
//     KIND ["STEP"] [for "WAITING"] [at FILE:LINE] [in CALL > CALL] | TITLE[COUNT]: VALUES; ids IDS; LINKS; MARKERS;
//     FACTS | ...
//
// KIND is wait, step or end; STEP is the step's words, WAITING what a wait
// waits for; FILE:LINE the statement a step shows or the read a wait is
// at; the CALLs those running, outermost first; a part's window not at 0 is [COUNT from K];
// a value drawn apart has a "+" before it, a free cell is "_", a note
// follows its value in parentheses (an address renamed as ids are); ids (nodes only) are renamed a, b, c
// in the order first seen, so that they match across runs; a link is
// FROM>TO, "back:" before a backward one; a marker is NAME@AT, "*" before
// a step's local, ="LABEL" after a label; a fact is NAME=VALUE.  An empty
// section is "-"; a picture with nothing watched is "KIND (none)".  A
// file with no answers at all pins what comes before the first wait: all
// the pictures of a program that reads nothing.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictureReading.h"

// The ids met so far and their new names.
using Renaming = std::map<std::string, std::string>;

// One picture as its line.
std::string pictureLine(const Shown& shown, Renaming& ids);

// A step file read.
struct StepFile {
    std::vector<std::string> before;  // answers "<"
    std::vector<std::string> pinned;  // answers ">"
    std::vector<std::string> lines;   // the pinned pictures
};

StepFile readStepFile(const std::string& path);

// A program that hung over a step file, and was ended: what it was doing.
class Hung : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a picture stands: a file, relative to the repository, and a line.
struct Place {
    std::string file;
    int line;
    bool operator<(const Place& other) const { return file < other.file || (file == other.file && line < other.line); }
};

// The place a picture's line names (" at FILE:LINE"), if it names one.
std::optional<Place> placeOf(const std::string& line);

// The places of the step and wait marks in the file below root: the
// statement each step mark follows, or the function's head where it
// follows the call mark; the read after each wait mark.
std::vector<Place> marksIn(const std::string& root, const std::string& file);

// What is wrong with the place a picture's line names (" at FILE:LINE"),
// the file read below root: "" where it names none, or a line a learner
// reads as a statement of its own; otherwise what the line is (blank, a
// comment, a brace, a mark, past the end).
std::string placeFault(const std::string& line, const std::string& root);

// Runs the program over the file's answers, each sent once it waits, and
// returns the lines of the pinned pictures; throws Hung.
std::vector<std::string> pinnedLines(const std::string& program, const StepFile& file);
