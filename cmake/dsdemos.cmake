# The suite's build rules, every function of the build in one file: the top
# CMakeLists.txt includes it before it adds any folder, so that each folder
# may call any rule, whatever the order the folders are added in.  The
# folders' CMakeLists.txt declare their own targets with these rules and
# define none of their own.
#
# A rule may name a target that a folder added later defines: link items,
# dependencies and $<TARGET_...> expressions are resolved when the build is
# generated, once every folder is read.  Nothing here asks at configure time
# whether a target of another folder exists.

# --- The programs ------------------------------------------------------------

# dsdemos_program(<name> [CLASSES <source>...] [LIBRARIES <library>...] [TESTS <source>...])
# Called in the program's own folder, which bears its name.  The classes
# make the library <name>_classes, which main.cpp, the tests and the
# benchmarks link; LIBRARIES are the pieces of lib/ the program uses.  Each
# test source <stem>.cpp is the test <name>_<stem>.  The program installs
# with its man page, <name>.1.
function(dsdemos_program name)
    cmake_parse_arguments(ARG "" "" "CLASSES;LIBRARIES;TESTS" ${ARGN})
    add_executable(${name} main.cpp)
    # main's watch line and the classes' step marks.
    target_link_libraries(${name} PRIVATE pictureMarks)
    if(ARG_CLASSES)
        add_library(${name}_classes STATIC ${ARG_CLASSES})
        target_include_directories(${name}_classes PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name}_classes PUBLIC ${ARG_LIBRARIES} pictureMarks)
        target_link_libraries(${name} PRIVATE ${name}_classes)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    endif()
    if(BUILD_TESTING)
        foreach(test IN LISTS ARG_TESTS)
            get_filename_component(stem ${test} NAME_WE)
            string(REGEX REPLACE "_test$" "" check ${stem})
            dsdemos_test(${name}_${stem} NAME ${name}.${check} PROGRAM ${name} SOURCES ${test})
            if(ARG_CLASSES)
                target_link_libraries(${name}_${stem} PRIVATE ${name}_classes)
            endif()
        endforeach()
    endif()
    if(NOT EMSCRIPTEN)
        install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        install(FILES ${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
endfunction()

# --- The pictures --------------------------------------------------------------

# dsdemos_pictured_library(<library>)
# <library>_pictured: the library built again with its step marks, from the
# same sources, for the programs' pictured builds.  In the web build, where
# every program shows its pictures, the library itself has its step marks.
# Called in the folder that adds the library, after it.
function(dsdemos_pictured_library library)
    if(EMSCRIPTEN)
        target_link_libraries(${library} PUBLIC picture)
        return()
    endif()
    get_target_property(sources ${library} SOURCES)
    get_target_property(includes ${library} INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(libraries ${library} LINK_LIBRARIES)
    dsdemos_pictured_libraries(libraries ${libraries})
    add_library(${library}_pictured STATIC EXCLUDE_FROM_ALL ${sources})
    target_include_directories(${library}_pictured PUBLIC ${includes})
    target_link_libraries(${library}_pictured PUBLIC ${libraries} picture)
endfunction()

# The libraries of the list, each one that has a pictured form replaced by
# it, in the variable out.  Which have one is asked when the build is
# generated, so that a library pictured in a folder added later counts too.
function(dsdemos_pictured_libraries out)
    set(result "")
    foreach(library IN LISTS ARGN)
        list(APPEND result "$<IF:$<TARGET_EXISTS:${library}_pictured>,${library}_pictured,${library}>")
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# dsdemos_picture(<program> <source>... [TEST <test source>])
# The sources beside the program's classes that describe its structure.
# The web build compiles them into the program, and its classes with their
# step marks.  A native build compiles them only into <program>_pictured,
# the program with its picture and its classes' step marks, which writes
# every picture it shows on standard error: dsdemos-transcript's results
# replays handed-in sessions through it, so it installs beside the
# programs, in libexec/dsdemos/, and the TEST runs it.  Called in the
# program's folder, after dsdemos_program.
function(dsdemos_picture program)
    cmake_parse_arguments(ARG "" "TEST" "" ${ARGN})
    if(TARGET ${program}_classes)
        dsdemos_pictured_library(${program}_classes)
    endif()
    if(EMSCRIPTEN)
        target_sources(${program} PRIVATE ${ARG_UNPARSED_ARGUMENTS})
        target_link_libraries(${program} PRIVATE picture)
        return()
    endif()
    get_target_property(sources ${program} SOURCES)
    get_target_property(libraries ${program} LINK_LIBRARIES)
    dsdemos_pictured_libraries(libraries ${libraries})
    add_executable(${program}_pictured ${sources} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${program}_pictured PRIVATE ${libraries} picture pictureProbe)
    install(TARGETS ${program}_pictured RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/dsdemos)
    if(NOT BUILD_TESTING)
        return()
    endif()
    if(ARG_TEST)
        dsdemos_test(${program}_picture_test NAME ${program}.picture PROGRAM ${program}_pictured SOURCES ${ARG_TEST} LIBRARIES pictureReading)
    endif()
    # The pinned steps of its operations, in the files of steps/, replayed
    # by the tests' picture-steps.
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/steps)
        add_test(NAME ${program}.steps COMMAND picture-steps $<TARGET_FILE:${program}_pictured>
                                                ${CMAKE_CURRENT_SOURCE_DIR}/steps)
    endif()
endfunction()

# --- The tests -----------------------------------------------------------------

# dsdemos_test(<target> NAME <test> PROGRAM <program> SOURCES <file>... [LIBRARIES <lib>...])
# A GoogleTest executable run by ctest; the path of the built program is
# PROGRAM_PATH inside it.  dialogue is the tests' support library (tests/).
function(dsdemos_test name)
    cmake_parse_arguments(ARG "" "NAME;PROGRAM" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE dialogue GTest::gtest_main ${ARG_LIBRARIES})
    target_compile_definitions(${name} PRIVATE PROGRAM_PATH="$<TARGET_FILE:${ARG_PROGRAM}>")
    add_dependencies(${name} ${ARG_PROGRAM})
    add_test(NAME ${ARG_NAME} COMMAND ${name})
    set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT 120)
endfunction()

# dsdemos_program_checks(<program>...)
# Called once every program is added: the checks learn which programs are
# built, and each program gets a stress test, its fault tests and memcheck
# over its sessions.  The checks' executables are the tests' (tests/).
function(dsdemos_program_checks)
    set(rows "")
    foreach(program IN LISTS ARGN)
        string(APPEND rows "    {\"${program}\", \"$<TARGET_FILE:${program}>\"},\n")
    endforeach()
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/tests/builtPrograms.inc CONTENT "${rows}")
    foreach(check IN ITEMS stress faults recording transcripts)
        add_dependencies(${check}_test ${ARGN})
    endforeach()
    foreach(program IN LISTS ARGN)
        add_test(NAME ${program}.stress COMMAND stress_test ${program})
        add_test(NAME ${program}.faults COMMAND faults_test ${program})
        add_test(NAME ${program}.recording COMMAND recording_test ${program})
        add_test(NAME ${program}.transcripts
                 COMMAND transcripts_test $<TARGET_FILE:${program}> ${CMAKE_SOURCE_DIR}/${program}/transcripts
                         ${CMAKE_SOURCE_DIR}/${program}/${program}.1)
        set_tests_properties(${program}.stress ${program}.faults ${program}.recording ${program}.transcripts
                             PROPERTIES TIMEOUT 300)
        if(VALGRIND AND NOT DSDEMOS_SANITIZE)
            add_test(NAME ${program}.memcheck
                     COMMAND ${PROJECT_SOURCE_DIR}/tests/checks/memcheck ${VALGRIND} $<TARGET_FILE:program-table>
                             ${program} $<TARGET_FILE:${program}> ${CMAKE_BINARY_DIR}/tests/memcheck/${program})
            set_tests_properties(${program}.memcheck PROPERTIES FAIL_REGULAR_EXPRESSION "==[0-9]+==" TIMEOUT 300)
        endif()
    endforeach()
    # The table's rows are the programs of that list, in its order.
    add_test(NAME suite.programTableNames
             COMMAND sh -c "\"$0\" names | diff -u \"$1\" -" $<TARGET_FILE:program-table> ${CMAKE_BINARY_DIR}/programs.txt)
endfunction()

# --- The page --------------------------------------------------------------------

# page_module(<target> <name> <folder> [<link option>...]): the target
# linked as a factory of the page's, dsdemos_<name>, into <folder>/<name>.js
# and .wasm, to be packed.  The optimizer step of every link runs node,
# which may not look in the folder of the system's own modules by itself.
function(page_module target name folder)
    target_link_options(${target} PRIVATE -sMODULARIZE -sEXPORT_NAME=dsdemos_${name} -sALLOW_MEMORY_GROWTH
                        -sENVIRONMENT=web ${ARGN})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${name}
        RUNTIME_OUTPUT_DIRECTORY ${folder}
        CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${DSDEMOS_NODE_PATH}")
endfunction()

# page_program(<target> <program> <folder>): the target linked as the
# page's <program>, <folder>/<program>.js and .wasm, to be packed.
function(page_program target program folder)
    # A read waits on the page (ASYNCIFY); each run is a fresh instance
    # (MODULARIZE) whose exit handlers write the last output (EXIT_RUNTIME).
    # The page starts main itself and passes its status to exit, which a
    # main that has waited does not reach on its own; and where the program
    # calls exit while a wait is still under way, which leaves the runtime
    # alive, the page runs the exit handlers.
    page_module(${target} ${program} ${folder}
        -sASYNCIFY -sEXIT_RUNTIME
        -sEXPORTED_FUNCTIONS=_main,_exit,___funcs_on_exit -sEXPORTED_RUNTIME_METHODS=ccall)
endfunction()
