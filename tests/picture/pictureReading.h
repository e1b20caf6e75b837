// The picture a program with its picture leaves as it ends, read back for
// its tests: the program runs over a session as in a dialogue test.
#pragma once

#include <string>
#include <vector>

#include "PipeChild.h"
#include "dialogue.h"

using Texts = std::vector<std::string>;

// One structure of the picture, in forms that read plainly in a test.
struct PicturePart {
    std::string shape;
    std::string title;
    int count = 0;    // items the structure holds, shown or not
    int first = 0;    // the index of the first item shown
    int columns = 0;  // a table's width
    Texts values;     // the shown items in index order; "" for a free cell
    Texts notes;      // the line under each shown item, "" for none
    Texts links;      // "0>1", "2>null", "back 1>0"
    Texts markers;    // "head@0", "top@null"
    Texts facts;      // "capacity: 10"
};

struct Picture {
    Outcome outcome;
    bool drawn = false;  // false when the picture's text was ""
    std::string program;
    std::string step;  // a step's description; "" at a wait or the end
    std::vector<PicturePart> parts;

    // The part with this title; a test failure where there is none.
    const PicturePart& part(const std::string& title) const;
};

// A picture as the program showed it: kind "wait", "step" or "end", and
// its JSON text.
struct Shown {
    std::string kind;
    std::string text;
};

// The pictures a program with its picture wrote on standard error, in
// order; err is left with the rest, the program's own.
std::vector<Shown> takePictures(std::string& err);

// A picture's JSON text read; "" is a picture not drawn.
Picture readPicture(const std::string& text);

// How a program with its picture is run: with a cap on its output far
// above what any test has it show, so that one that shows pictures without
// end is stopped.
PipeChild::Setup picturedSetup();

// What a run of a program with its picture ended as hung tells: that it
// hung, what it was doing, and the last picture it showed.
std::string pictureHangReport(const Outcome& got, const std::vector<Shown>& shown);

// Runs the program over the input, as piped, and reads every picture it
// shows, the last at its end.  A program that shows nothing new for
// hangLimit is ended as hung.
std::vector<Picture> picturesOver(const std::string& program, const std::string& input);

// The last picture of such a run.
Picture pictureAfter(const std::string& program, const std::string& input);

// At every step of the session, each cell its words name as the code does
// (array[3]) is drawn labelled with that index, with a marker at it, and
// every cell of that part is labelled with its own index.
void expectWordsNameCellsAsLabelled(const std::string& program, const std::string& input);

// One row: a session, and one part of the picture it leaves.
struct PictureCase {
    std::string name;
    std::string input;
    Texts values;
    Texts links;
    Texts markers;
    Texts facts;
};

// Runs each session and checks the part with this title; a failure names
// the case.
void expectPictures(const std::string& program, const std::string& title, const std::vector<PictureCase>& cases);

// The values of `used` cells followed by free ones, capacity in all.
Texts cells(const Texts& used, int capacity);
