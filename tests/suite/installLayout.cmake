# Installs the build into an empty prefix and checks that exactly the
# programs, their man pages, their pictured builds (in libexec/dsdemos/),
# the suite's page, and dsdemos-transcript with its two pages arrive,
# nothing more and nothing less.
# cmake -DBUILD=<build dir> -DPREFIX=<empty dir> -DPROGRAMS=<a;b;...> -P installLayout.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
set(expected bin/dsdemos-transcript share/man/man1/dsdemos-transcript.1 share/man/man5/dsdemos-transcript.5
             share/man/man7/dsdemos.7)
foreach(program IN LISTS PROGRAMS)
    list(APPEND expected bin/${program} share/man/man1/${program}.1 libexec/dsdemos/${program}_pictured)
endforeach()
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
list(LENGTH PROGRAMS count)
message(STATUS "${count} programs, their ${count} man pages and pictured builds, the suite's page, and dsdemos-transcript with its two")
