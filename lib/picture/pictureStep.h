// The marks a program's sources carry for the page, each one short line.
//
// A step mark, where the learner should see the structure in the middle
// of an operation, on the line after the statement it shows:
//
//     current = current->link;
//     SHOW_STEP("current moves to {current}", current, previous);
//
// The text is what the step does, as a learner would say it; {name} in it
// stands for what the local of that name holds (the value at the node a
// pointer points at, or null; a number itself).  The text is one string
// literal; never name a pointer to a node already freed.  Every local a
// mark names is declared once with its type, beside the program's classes,
//
//     STEP_LOCAL(current, Node*);
//     STEP_LOCAL(cells, float[]);     an array, whose cells[top] a mark names
//
// and a picture reads it by that declaration (now.local(locals::k)), so
// that a local renamed or retyped in the class and not in the declaration
// does not compile.
//
// A call mark, the first line of a function whose steps are shown, names
// its parameters, so that a step says the calls it is in as a learner
// writes them, addNode(65), a number or a text by its value and anything
// else by its name; a step mark right after it shows the function's head.
// Name no parameter that is not yet set when the function starts.
//
//     SHOW_CALL(value);
//
// A wait mark, on the line before a read, says what the read waits for,
// its {name}s as a step's; it holds until the end of its block:
//
//     SHOW_WAIT("the menu choice");
//
// A mark stays on one line: compilers differ on the line of a macro
// written over several.
//
// In a native program every mark compiles to nothing: its arguments are
// not even evaluated.  Only the web build and the programs' pictured
// builds take a picture there.
#pragma once

#if defined(__EMSCRIPTEN__) || defined(DSDEMOS_PICTURE)

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace picture {

// The type a local is read as: a pointer as a pointer to const, a number
// without its const.
template <typename Type>
using LookedUp = std::conditional_t<std::is_pointer_v<Type>, const std::remove_pointer_t<std::remove_cv_t<Type>>*,
                                    std::remove_cv_t<Type>>;

template <typename Type>
struct TypeKey {
    static constexpr char key = 0;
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

// A local a mark names: its name as written, where it is, its
// declaration, its type, and for a number or a text how it is said.
struct NamedLocal {
    const char* name;
    const void* address;
    const void* tag;
    const void* type;
    std::string (*said)(const void* address);
};

template <typename Type>
std::string saidAs(const void* address)
{
    return printed(*static_cast<const Type*>(address));
}

// A local's declaration, STEP_LOCAL: its name and the type it is read as.
template <typename Type>
struct Tag {
    const char* name;

    // An element of an array a mark names, cells[top]: only said in the
    // step's words, never read by a picture.
    template <typename Index>
    constexpr Tag<LookedUp<std::remove_extent_t<Type>>> operator[](Index /*index*/) const
    {
        return {nullptr};
    }
};

// written: the local, or the element, as the mark writes it.
template <typename Declared, typename Type>
NamedLocal named(const Tag<Declared>& tag, const Type& value, const char* written)
{
    static_assert(std::is_same_v<LookedUp<Type>, Declared>, "the local is not of the type its STEP_LOCAL declares");
    std::string (*said)(const void*) = nullptr;
    if constexpr (std::is_arithmetic_v<Type> || std::is_same_v<Declared, const char*>)
        said = saidAs<Type>;
    return {written, &value, tag.name != nullptr ? &tag : nullptr, &TypeKey<Declared>::key, said};
}

// What a picture reads of a local: its name and its value.
template <typename Type>
struct Local {
    std::string name;
    Type value;
};

template <typename... Named>
std::array<NamedLocal, sizeof...(Named)> localsOf(const Named&... locals)
{
    return {locals...};
}

// Where a mark stands: its file, relative to the repository, and a line.
struct Place {
    const char* file;
    int line;
};

// A step or a wait as its mark gives it.
struct Mark {
    const char* text;
    Place at;
    const NamedLocal* locals;
    std::size_t count;
};

// The calls running now, innermost last: each call mark's frame.
class Call {
public:
    Call(const char* function, Place at);
    virtual ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    // The call as a learner writes it: addNode(65).
    std::string said() const;
    const Call* outer() const { return caller; }
    Place place() const { return at; }

private:
    virtual void sayArguments(std::string& text) const = 0;

    const char* function;
    Place at;
    const Call* caller;
};

const Call* innermostCall();

// An argument as it is written in a call: a number or a text as its
// value, quoted, anything else (a pointer) by its name.
template <typename Value>
void sayArgument(std::string& text, const std::string& name, const Value& value)
{
    using Plain = std::decay_t<Value>;
    if constexpr (std::is_arithmetic_v<Plain> && !std::is_same_v<Plain, char> && !std::is_same_v<Plain, bool>) {
        text += printed(value);
    } else if constexpr (std::is_same_v<Plain, char>) {
        text += '\'';
        text += value;
        text += '\'';
    } else if constexpr (std::is_convertible_v<const Value&, const char*> || std::is_same_v<Plain, std::string>) {
        text += '"';
        text += value;
        text += '"';
    } else {
        text += name;
    }
}

// The name of a call mark's argument at this index, its arguments as
// written; only a pointer's is ever said.
std::string argumentName(const char* names, std::size_t index);

template <typename Arguments>
class CallOf final : public Call {
public:
    CallOf(const char* function, Place at, const char* names, const Arguments& arguments)
        : Call(function, at), names(names), arguments(arguments)
    {
    }

private:
    void sayArguments(std::string& text) const override
    {
        std::apply(
            [&](const auto&... each) {
                std::size_t index = 0;
                // The checker reads the fold as if index stayed 0.
                // cppcheck-suppress knownConditionTrueFalse
                ((text += index > 0 ? ", " : "", sayArgument(text, argumentName(names, index), each), ++index), ...);
            },
            arguments);
    }

    const char* names;
    Arguments arguments;
};

// The wait marks in force, innermost last; a wait shows the innermost.
class Wait {
public:
    ~Wait();
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    const Mark& mark() const { return marked; }
    const Wait* outer() const { return enclosing; }

protected:
    explicit Wait(const Mark& mark);
    Mark marked;

private:
    const Wait* enclosing;
};

template <std::size_t Count>
class WaitOf final : public Wait {
public:
    WaitOf(const char* text, Place at, const std::array<NamedLocal, Count>& named)
        : Wait({text, at, nullptr, Count}), locals(named)
    {
        marked.locals = locals.data();
    }

private:
    std::array<NamedLocal, Count> locals;
};

const Wait* innermostWait();

// Whether a step's picture is to be taken now; the rest of its work is
// done only then.  Otherwise the viewer is told of the step alone.
bool stepping();
void passStep();
void takeStep(const Mark& mark);
// How many steps were passed since the last one taken, until the next wait.
int stepsPassedSinceTaken();

// The pictures' run: it changes at each wait and at each step passed, so
// that a picture may carry what it found of a structure to the next one
// of the same run, with no step between them unseen.
unsigned long pictureRun();

template <std::size_t Count>
void step(const char* text, Place at, const std::array<NamedLocal, Count>& locals)
{
    takeStep({text, at, locals.data(), Count});
}

// Where the program stands as a picture is described: at a step or a
// wait, with its mark's locals, or at its end.
class Moment {
public:
    // exited: std::exit was called, and main's locals stand as they were;
    // finished: main has returned, having done all its work, so that what
    // it wrote last can be shown.
    enum class Kind { step, wait, exited, finished };

    Moment(Kind kind, const Mark* mark) : kind(kind), mark(mark) {}

    const Kind kind;
    // The step's or the wait's mark; null at the end and at a wait no
    // mark names.
    const Mark* const mark;

    bool finished() const { return kind == Kind::finished; }

    // The local the mark names by this declaration, if it names it.
    template <typename Type>
    std::optional<Type> local(const Tag<Type>& declared) const
    {
        for (std::size_t k = 0; mark != nullptr && k < mark->count; ++k)
            if (mark->locals[k].tag == &declared)
                return *static_cast<const Type*>(mark->locals[k].address);
        return std::nullopt;
    }

    // Those of this type, with their names, in the order the mark names
    // them.
    template <typename Type>
    std::vector<Local<Type>> locals() const
    {
        std::vector<Local<Type>> found;
        for (std::size_t k = 0; mark != nullptr && k < mark->count; ++k)
            if (mark->locals[k].type == &TypeKey<Type>::key)
                found.push_back({mark->locals[k].name, *static_cast<const Type*>(mark->locals[k].address)});
        return found;
    }
};

}  // namespace picture

#define PICTURE_COUNT(...) PICTURE_COUNT_(__VA_ARGS__, 7, 6, 5, 4, 3, 2, 1, 0)
#define PICTURE_COUNT_(a1, a2, a3, a4, a5, a6, a7, n, ...) n
#define PICTURE_JOIN(a, b) PICTURE_JOIN_(a, b)
#define PICTURE_JOIN_(a, b) a##b
#define PICTURE_NAMED(local) ::picture::named(::picture::locals::local, local, #local)
#define PICTURE_LOCALS_1(text) text, ::picture::localsOf()
#define PICTURE_LOCALS_2(text, a) text, ::picture::localsOf(PICTURE_NAMED(a))
#define PICTURE_LOCALS_3(text, a, ...) text, ::picture::localsOf(PICTURE_NAMED(a), PICTURE_NAMED(__VA_ARGS__))
#define PICTURE_LOCALS_4(text, a, b, ...)                                                                              \
    text, ::picture::localsOf(PICTURE_NAMED(a), PICTURE_NAMED(b), PICTURE_NAMED(__VA_ARGS__))
#define PICTURE_LOCALS_5(text, a, b, c, ...)                                                                           \
    text, ::picture::localsOf(PICTURE_NAMED(a), PICTURE_NAMED(b), PICTURE_NAMED(c), PICTURE_NAMED(__VA_ARGS__))
#define PICTURE_LOCALS_6(text, a, b, c, d, ...)                                                                        \
    text, ::picture::localsOf(PICTURE_NAMED(a), PICTURE_NAMED(b), PICTURE_NAMED(c), PICTURE_NAMED(d),                  \
                              PICTURE_NAMED(__VA_ARGS__))
#define PICTURE_LOCALS_7(text, a, b, c, d, e, ...)                                                                     \
    text, ::picture::localsOf(PICTURE_NAMED(a), PICTURE_NAMED(b), PICTURE_NAMED(c), PICTURE_NAMED(d),                  \
                              PICTURE_NAMED(e), PICTURE_NAMED(__VA_ARGS__))
#define PICTURE_MARK(line, ...)                                                                                        \
    PICTURE_MARK_(line, PICTURE_JOIN(PICTURE_LOCALS_, PICTURE_COUNT(__VA_ARGS__))(__VA_ARGS__))
#define PICTURE_MARK_(line, ...) PICTURE_MARK_ARGUMENTS(line, __VA_ARGS__)
#define PICTURE_MARK_ARGUMENTS(line, text, ...) text, ::picture::Place{__FILE__, line}, __VA_ARGS__

#if defined(__CPPCHECK__)

// The checker's preprocessor cannot count a mark's locals: it checks the
// marks as the native build compiles them, the rest of the pictured build
// as it is.
#define STEP_LOCAL(local, ...) static_assert(true, "")
#define SHOW_STEP(...) static_cast<void>(0)
#define SHOW_CALL(...) static_cast<void>(0)
#define SHOW_WAIT(...) static_cast<void>(0)

#else

#define STEP_LOCAL(local, ...)                                                                                         \
    namespace picture::locals {                                                                                        \
    inline constexpr ::picture::Tag<::picture::LookedUp<__VA_ARGS__>> local{#local};                                   \
    }                                                                                                                  \
    static_assert(true, "")

// The statement a step shows is the one on the line before its mark.
#define SHOW_STEP(...)                                                                                                 \
    do {                                                                                                               \
        if (::picture::stepping())                                                                                     \
            ::picture::step(PICTURE_MARK(__LINE__ - 1, __VA_ARGS__));                                                  \
        else                                                                                                           \
            ::picture::passStep();                                                                                     \
    } while (false)
#define SHOW_CALL(...)                                                                                                 \
    const ::picture::CallOf pictureCall(__func__, ::picture::Place{__FILE__, __LINE__}, #__VA_ARGS__,                  \
                                        ::std::forward_as_tuple(__VA_ARGS__))
// The read a wait shows is the one on the line after its mark.
#define SHOW_WAIT(...)                                                                                                 \
    const ::picture::WaitOf PICTURE_JOIN(pictureWait, __LINE__)(PICTURE_MARK(__LINE__ + 1, __VA_ARGS__))

#endif

#else

#define STEP_LOCAL(local, ...) static_assert(true, "")
#define SHOW_STEP(...) static_cast<void>(0)
#define SHOW_CALL(...) static_cast<void>(0)
#define SHOW_WAIT(...) static_cast<void>(0)

#endif
