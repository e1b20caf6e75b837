// What the page beside a program in a browser draws: the program's own
// structure, walked where it stands in memory.  main names the structure in
// one line,
//
//     picture::Watch watch(list);
//
// and from there to the end of main, describe() gives the text the page
// draws from, each time the program is about to wait for input and once
// when it ends.  In a native program the line compiles to nothing: only
// the web build, and the tests of the pictures, build the rest.
#pragma once

#if defined(__EMSCRIPTEN__) || defined(DSDEMOS_PICTURE)

#include <string>
#include <tuple>

namespace picture {

// The JSON text of the structure main watches, as it stands now; once main
// has returned, as it stood then.  "" before main has named anything.
std::string describe();

// Defined by each program, in the picture.cpp beside its classes: the text
// of what its main watches.  finished is true once main has done all its
// work, so that what it wrote last (an inserted cell, say) can be shown.
std::string describeWatched(bool finished);

// The parts main named, in the order it named them, as pointers; null
// where main named none of these types.  A part's type is the type main
// declares it with, less a const of its own: const char* const[3] is
// watched as const char*[3].
template <typename... Parts>
struct Watched {
    static inline std::tuple<const Parts*...> parts{};
};

template <typename... Parts>
std::tuple<const Parts*...> watched()
{
    return Watched<Parts...>::parts;
}

// The one line of main.  The object lives as long as main does, so the
// structure it names is still there to describe when it is destroyed,
// just before main's other locals.
class Watch {
public:
    template <typename... Parts>
    explicit Watch(const Parts&... parts)
    {
        Watched<Parts...>::parts = std::tuple<const Parts*...>(&parts...);
        start();
    }
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    static void start();
};

}  // namespace picture

#else

namespace picture {

// Nothing watches a native program: the line in main costs nothing.
class Watch {
public:
    template <typename... Parts>
    explicit Watch(const Parts&... /*parts*/)
    {
    }

    // Shaped as in the web build, where the destructor takes the last
    // picture, so that tools read the line as the guard it is.
    ~Watch() {}
};

}  // namespace picture

#endif
