// A step mark: one line in a class, where the learner should see the
// structure in the middle of an operation, naming the locals to draw:
//
//     SHOW_STEP("current moves to {current}", current, previous);
//
// The text is what the step does, as a learner would say it; {name} in it
// stands for what the local of that name holds (the value at the node a
// pointer points at, or null; a number itself).  The names are plain
// local variables, a pointer drawn as a marker at its node (a node the
// structure does not reach drawn apart), a number as the program's
// picture draws it (an index at its cell).  The text is one string
// literal.  Never name a pointer to a node already freed.
//
// In a native program the mark compiles to nothing: its arguments are not
// even evaluated.  Only the web build and the tests of the pictures take
// a picture there.
#pragma once

#if defined(__EMSCRIPTEN__) || defined(DSDEMOS_PICTURE)

#include <charconv>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#define SHOW_STEP(...) ::picture::step(#__VA_ARGS__, __VA_ARGS__)

namespace picture {

// The type a local is looked up as: a pointer as a pointer to const, a
// number without its const.
template <typename Type>
using LookedUp = std::conditional_t<std::is_pointer_v<Type>, const std::remove_pointer_t<std::remove_cv_t<Type>>*,
                                    std::remove_cv_t<Type>>;

template <typename Type>
struct TypeKey {
    static constexpr char key = 0;
};

// A local named at the step running now: its name, where it is, its
// type, and for a number what it holds.
struct NamedLocal {
    std::string name;
    const void* address;
    const void* type;
    std::string said;
};

// What a picture reads of a local: its name and its value.
template <typename Type>
struct Local {
    std::string name;
    Type value;
};

// A value as the program's own output stream writes it.
template <typename Value>
std::string printed(const Value& value)
{
    if constexpr (std::is_integral_v<Value> && !std::is_same_v<Value, char> && !std::is_same_v<Value, bool>) {
        char text[24];
        auto result = std::to_chars(text, text + sizeof text, value);
        return std::string(text, result.ptr);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

template <typename Type>
NamedLocal named(const Type& value)
{
    NamedLocal local{"", &value, &TypeKey<LookedUp<Type>>::key, ""};
    if constexpr (std::is_arithmetic_v<Type>)
        local.said = printed(value);
    return local;
}

// The mark's work: source is the mark's arguments as written, the text's
// literal first, which gives the locals their names.
void takeStep(const char* source, const char* text, std::vector<NamedLocal> locals);

// Whether a step's picture is to be taken now; the rest of its work is
// done only then.  Otherwise the viewer is told of the step alone.
bool stepping();
void passStep();

template <typename... Named>
void step(const char* source, const char* text, const Named&... locals)
{
    if (stepping())
        takeStep(source, text, {named(locals)...});
    else
        passStep();
}

// The locals of the step running now; empty at a wait and at the end.
const std::vector<NamedLocal>& namedLocals();

// Those of this type (looked up as above), in the order the mark names
// them.
template <typename Type>
std::vector<Local<Type>> stepLocals()
{
    std::vector<Local<Type>> found;
    for (const NamedLocal& local : namedLocals())
        if (local.type == &TypeKey<Type>::key)
            found.push_back({local.name, *static_cast<const std::remove_cv_t<Type>*>(local.address)});
    return found;
}

// What {name} stands for in the step's text, as the picture found it.
void says(const std::string& name, const std::string& text);

// The running step's text, each {name} replaced by what it stands for;
// "" at a wait and at the end.
std::string stepText();

}  // namespace picture

#else

#define SHOW_STEP(...) static_cast<void>(0)

#endif
