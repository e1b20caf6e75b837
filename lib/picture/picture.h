// What the page beside a program in a browser draws: the program's own
// structure, walked where it stands in memory.  What a program's picture
// reads of main is declared once, in the Watched.h beside its classes,
//
//     struct Watched {
//         const LinkedList& list;
//     };
//
// main names it in one line,
//
//     picture::Watch watch(Watched{list});
//
// and its picture.cpp describes it, handed it by the library,
//
//     std::string picture::describeWatched(const Watched& seen, const picture::Moment& now)
//
// so that main and the picture cannot disagree on what they share and
// still compile.  From that line to the end of main, the picture is shown each
// time the console is about to wait for input and once when the program
// ends.  In a native program the line compiles to nothing: only the web
// build, and each program's pictured build (which dsdemos-transcript's
// results and the tests of the pictures run), build the rest.
#pragma once

#include "pictureStep.h"

#if defined(__EMSCRIPTEN__) || defined(DSDEMOS_PICTURE)

#include <string>

// Each program's, declared in the Watched.h beside its classes.
struct Watched;

namespace picture {

// Who is shown the pictures: the page in the web build, the tests'
// recorder natively.  kind is "wait" (the console is about to wait for
// input), "step" (a step mark ran) or "end" (the program has ended);
// text is the picture's JSON text, "" while main has named nothing.
using Viewer = void (*)(const char* kind, const std::string& text);

// Asked at each wait: wanted("wait"), whether its picture is to be taken
// (0) or not (-1), and wanted("step"), how many of the steps until the
// next wait are passed before the rest are taken (0: none passed; -1: all
// are).  A page that will not keep them (a long paste) passes them, and
// they cost it no more than the question, and one that wants a step deep
// in a long answer passes those before it; so that it counts them all the
// same, it is told of a wait not wanted with an empty text, and before
// the next picture of the steps passed with kind "passed", their number
// the text.  Null: all are wanted.  Of the steps between two waits, 500
// at most are taken, the rest passed: a walk of a long list steps at
// every node.
using Wanted = int (*)(const char* kind);
void view(Viewer shown, Wanted asked = nullptr);

// The JSON text of the structure main watches, as it stands now; once main
// has returned, as it stood then.  "" before main has named anything.
std::string describe();

// Defined by each program, in the picture.cpp beside its classes: the text
// of what its main watches, as it stands at this moment.
std::string describeWatched(const ::Watched& seen, const Moment& now);

template <typename Seen>
struct Watching {
    static inline const Seen* now = nullptr;
};

// The watch line's work, the same for every program: the picture taken at
// each wait from here on, and the last one as main returns.
void startWatching();
void finishWatching();

// What main watches; null before its watch line and after main.
template <typename Seen>
const Seen* watched()
{
    return Watching<Seen>::now;
}

// The one line of main.  The object lives as long as main does, so the
// structure it names is still there to describe when it is destroyed,
// just before main's other locals.
template <typename Seen>
class Watch {
public:
    explicit Watch(const Seen& what) : seen(what)
    {
        Watching<Seen>::now = &seen;
        startWatching();
    }
    ~Watch()
    {
        finishWatching();
        Watching<Seen>::now = nullptr;
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    Seen seen;
};

}  // namespace picture

#else

namespace picture {

// Nothing watches a native program: the line in main costs nothing.
template <typename Seen>
class Watch {
public:
    explicit Watch(const Seen& /*seen*/) {}

    // Shaped as in the web build, where the destructor takes the last
    // picture, so that tools read the line as the guard it is.
    ~Watch() {}
};

}  // namespace picture

#endif
