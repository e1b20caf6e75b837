#include "picture.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "console.h"
#include "pictureStep.h"

namespace picture {
namespace {

bool watchingNow = false;
Viewer viewer = nullptr;
Wanted wanted = nullptr;
// Of the steps until the next wait, how many are passed before the rest
// are taken; -1: all are.
int stepsToPass = 0;

// A walk of a long list takes a step at every node: of the steps between
// two waits, only this many pictures are taken (the first, or the first
// after those passed) and the rest passed, so that one answer costs the page a bounded time however long
// the list: the page records as many in some 70 ms.
constexpr int stepsPerWait = 500;
int stepsTaken = 0;

// Never destroyed: the page may ask for the last picture once the
// program's statics are gone.
std::string& last()
{
    static auto* text = new std::string;
    return *text;
}

void show(const char* kind, const std::string& text)
{
    if (viewer != nullptr)
        viewer(kind, text);
}

// How many of kind are passed before the rest are taken (-1: all).
int toPass(const char* kind)
{
    if (viewer == nullptr)
        return -1;
    return wanted == nullptr ? 0 : wanted(kind);
}

// Pictures not wanted are still told, so that the viewer counts the
// pictures alike whichever it wants: a wait with no text, and the steps
// since the last picture as their number, "passed".
int stepsPassed = 0;

void tellPassed()
{
    if (stepsPassed > 0)
        show("passed", std::to_string(stepsPassed));
    stepsPassed = 0;
}

unsigned long runNow = 0;
// The steps passed since the last one taken between two waits.
int passedSinceTaken = 0;

void showWait()
{
    ++runNow;
    tellPassed();
    show("wait", toPass("wait") == 0 ? describe() : std::string());
    stepsToPass = toPass("step");
    stepsTaken = 0;
    passedSinceTaken = 0;
}

void showEnd()
{
    tellPassed();
    show("end", describe());
}

// What main watches, described at this moment; "" before its watch line.
std::string describeNow(const Moment& now)
{
    const ::Watched* seen = watched<::Watched>();
    return seen != nullptr ? describeWatched(*seen, now) : std::string();
}

// At a wait, the innermost wait mark in force says where the program
// stands and what it waits for.
std::string describeWait()
{
    const Wait* wait = innermostWait();
    return describeNow(Moment(Moment::Kind::wait, wait != nullptr ? &wait->mark() : nullptr));
}

// A program that ends with std::exit never leaves main, so its locals are
// still in place: the picture is taken as they stand, before any later
// exit step can ask for it.
void takeAtExit()
{
    if (watchingNow) {
        last() = describeNow(Moment(Moment::Kind::exited, nullptr));
        watchingNow = false;
    }
}

const Call* callNow = nullptr;
const Wait* waitNow = nullptr;

}  // namespace

Call::Call(const char* function, Place at) : function(function), at(at), caller(callNow)
{
    callNow = this;
}

Call::~Call()
{
    callNow = caller;
}

std::string Call::said() const
{
    std::string text = function;
    text += '(';
    sayArguments(text);
    text += ')';
    return text;
}

const Call* innermostCall()
{
    return callNow;
}

std::string argumentName(const char* names, std::size_t index)
{
    std::string name;
    std::size_t at = 0;
    for (const char* c = names; *c != '\0'; ++c) {
        if (*c == ',')
            ++at;
        else if (at == index && *c != ' ')
            name += *c;
    }
    return name;
}

Wait::Wait(const Mark& mark) : marked(mark), enclosing(waitNow)
{
    waitNow = this;
}

Wait::~Wait()
{
    waitNow = enclosing;
}

const Wait* innermostWait()
{
    return waitNow;
}

bool stepping()
{
    // Past the steps taken between two waits, the rest are passed.
    if (stepsTaken >= stepsPerWait)
        stepsToPass = -1;
    // The steps passed are told before the first taken after them.
    if (stepsToPass < 0 || stepsPassed < stepsToPass || !watchingNow || viewer == nullptr)
        return false;
    tellPassed();
    stepsToPass = 0;
    return true;
}

void passStep()
{
    ++runNow;
    if (watchingNow && viewer != nullptr) {
        ++stepsPassed;
        // Counted from a step taken in this answer: one taken in an
        // earlier answer says nothing of where this one's went.
        if (stepsTaken > 0)
            ++passedSinceTaken;
    }
}

int stepsPassedSinceTaken()
{
    return passedSinceTaken;
}

unsigned long pictureRun()
{
    return runNow;
}

// A step marked right after its function's call mark shows the function's
// head, above the brace that opens it.
void takeStep(const Mark& mark)
{
    ++stepsTaken;
    passedSinceTaken = 0;
    Mark shown = mark;
    const Call* call = innermostCall();
    if (call != nullptr && call->place().line == mark.at.line && std::strcmp(call->place().file, mark.at.file) == 0)
        shown.at.line -= 2;
    show("step", describeNow(Moment(Moment::Kind::step, &shown)));
}

// Registered before the console starts, or as it starts, so that the last
// picture follows the last output.
void view(Viewer shown, Wanted asked)
{
    static bool atExit = false;
    viewer = shown;
    wanted = asked;
    if (!atExit)
        atExit = std::atexit(showEnd) == 0;
}

std::string describe()
{
    return watchingNow ? describeWait() : last();
}

void startWatching()
{
    static bool atExit = false;
    if (!atExit)
        atExit = std::atexit(takeAtExit) == 0;
    console::onWait(showWait);
    watchingNow = true;
}

// The structure is still whole here: main's locals named before the watch
// are destroyed after it.
void finishWatching()
{
    last() = describeNow(Moment(Moment::Kind::finished, nullptr));
    watchingNow = false;
}

}  // namespace picture
