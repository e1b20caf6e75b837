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

# The installed dsdemos-transcript finds the installed pictured builds by
# a program's name: a session of sortchain's, made an exercise, is scored
# from the prefix alone.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../../sortchain/transcripts/5-added-between-3-and-7.t session)
string(REPLACE "$ sortchain\n" "$ sortchain\n[exercise program] sortchain\n[exercise title] Insert in order\n" session
               "${session}")
string(REPLACE "[exit 0]" "[predicted 10 right] [{\"title\":\"list\",\"values\":[\"1\",\"3\",\"5\",\"7\",\"9\"],\"markers\":[{\"name\":\"head\",\"at\":0}]}]\n[exit 0]"
               session "${session}")
file(WRITE ${PREFIX}-exercise/insert-in-order.t "${session}")
execute_process(COMMAND ${PREFIX}/bin/dsdemos-transcript results ${PREFIX}-exercise/insert-in-order.t
                RESULT_VARIABLE failed OUTPUT_VARIABLE scored ERROR_VARIABLE why)
if(failed OR NOT scored MATCHES "1 of 1 files scored.*insert-in-order.t  1/1")
    message(FATAL_ERROR "the installed dsdemos-transcript scored no exercise (${failed}):\n${scored}${why}")
endif()
