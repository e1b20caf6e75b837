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

void showWait()
{
    tellPassed();
    show("wait", toPass("wait") == 0 ? describe() : std::string());
    stepsToPass = toPass("step");
}

void showEnd()
{
    tellPassed();
    show("end", describe());
}

// A program that ends with std::exit never leaves main, so its locals are
// still in place: the picture is taken as they stand, before any later
// exit step can ask for it.
void takeAtExit()
{
    if (watchingNow) {
        last() = describeWatched(false);
        watchingNow = false;
    }
}

// The step running now.
struct Step {
    const char* text = nullptr;
    std::vector<NamedLocal> locals;
};

Step& running()
{
    static auto* now = new Step;
    return *now;
}

// The names in a mark's arguments as written: after the text's literal,
// one between each two commas.
std::vector<std::string> namesIn(const char* source)
{
    std::string text = source;
    std::size_t at = text.find('"');
    for (at = at == std::string::npos ? text.size() : at + 1; at < text.size() && text[at] != '"'; ++at)
        if (text[at] == '\\')
            ++at;
    std::vector<std::string> names;
    std::string name;
    for (++at; at <= text.size(); ++at) {
        char c = at < text.size() ? text[at] : ',';
        if (c == ',') {
            if (!name.empty())
                names.push_back(name);
            name.clear();
        } else if (c != ' ') {
            name += c;
        }
    }
    return names;
}

}  // namespace

bool stepping()
{
    // The steps passed are told before the first taken after them.
    if (stepsToPass < 0 || stepsPassed < stepsToPass || !watchingNow || viewer == nullptr)
        return false;
    tellPassed();
    stepsToPass = 0;
    return true;
}

void passStep()
{
    if (watchingNow && viewer != nullptr)
        ++stepsPassed;
}

void takeStep(const char* source, const char* text, std::vector<NamedLocal> locals)
{
    std::vector<std::string> names = namesIn(source);
    for (std::size_t k = 0; k < locals.size() && k < names.size(); ++k)
        locals[k].name = names[k];
    Step& now = running();
    now.text = text;
    now.locals = std::move(locals);
    std::string description = describeWatched(false);
    now.text = nullptr;
    now.locals.clear();
    show("step", description);
}

const std::vector<NamedLocal>& namedLocals()
{
    return running().locals;
}

void says(const std::string& name, const std::string& text)
{
    for (NamedLocal& local : running().locals)
        if (local.name == name)
            local.said = text;
}

std::string stepText()
{
    const Step& now = running();
    if (now.text == nullptr)
        return "";
    std::string text;
    for (const char* c = now.text; *c != '\0'; ++c) {
        const char* close = *c == '{' ? std::strchr(c, '}') : nullptr;
        const NamedLocal* local = nullptr;
        if (close != nullptr)
            for (const NamedLocal& each : now.locals)
                if (each.name.compare(0, std::string::npos, c + 1, static_cast<std::size_t>(close - c - 1)) == 0)
                    local = &each;
        if (local != nullptr && !local->said.empty()) {
            text += local->said;
            c = close;
        } else {
            text += *c;
        }
    }
    return text;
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
    return watchingNow ? describeWatched(false) : last();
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
    last() = describeWatched(true);
    watchingNow = false;
}

}  // namespace picture
